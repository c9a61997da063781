#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <memory>

namespace Brakka {

// A level's own music track, on an object of the level's scene: the music player plays it during
// the fight while this level is loaded.
class LevelMusic : public Platform::Component {
public:
    // The track of the level loaded now (the one enabled last); null when none is.
    static LevelMusic* Current();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Platform::Fields<LevelMusic>& f) { f.Add("_track", &LevelMusic::_track); }

    std::shared_ptr<Platform::AudioClip> _track;
};

} // namespace Brakka
