#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Asset.h"
#include "platform/core/Fields.h"

#include <memory>
#include <vector>

namespace Brakka {

// A shuffle bag of clips: the first pass plays them in the listed order, every later pass in a
// new random order, so no clip repeats before the others have played.
class RandomSound : public Platform::Asset {
public:
    std::shared_ptr<Platform::AudioClip> GetSound();
    // Decodes the bag's clips and builds the bag now, not at the first plays mid-fight.
    void Preload();

    static void Describe(Platform::Fields<RandomSound>& f) { f.Add("sounds", &RandomSound::sounds); }

    std::vector<std::shared_ptr<Platform::AudioClip>> sounds;

private:
    void Rebuild();
    void Reshuffle();

    std::vector<std::shared_ptr<Platform::AudioClip>> shuffledSounds;
    bool _built = false;
    std::size_t _builtFrom = 0;
    std::size_t currentIndex = 0;
    std::vector<std::pair<int, std::shared_ptr<Platform::AudioClip>>> _keyed;
};

} // namespace Brakka
