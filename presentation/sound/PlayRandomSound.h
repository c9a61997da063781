#pragma once

#include "presentation/sound/RandomSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"

#include <memory>

namespace Brakka {

// Plays a clip of a shuffle bag with a random volume and pitch, at most once per
// minSoundsDelay: requests in between are dropped, not queued.
class PlayRandomSound : public Platform::Component {
public:
    void Play();
    void Play(Platform::AudioSource* newSource);
    // Play, only while the application runs (the same in this engine: there is no editor).
    void PlayInRuntime() { Play(); }
    void PlaySound();
    void SetCanPlayDelayed(bool value);
    bool CanPlay() const { return canPlay; }

    void Start() override {
        canPlay = true;
        if (sound) sound->Preload();
    }
    static void Describe(Platform::Fields<PlayRandomSound>& f);

    Platform::Ref<Platform::AudioSource> source;
    std::shared_ptr<RandomSound> sound;
    float minVolume = 1;
    float maxVolume = 1;
    float minPitch = 1;
    float maxPitch = 1;
    float minSoundsDelay = 0.25f;

private:
    Platform::Routine CanPlayAfterDelay(bool value);

    bool canPlay = false;
    Platform::RoutineHandle _delay;
};

} // namespace Brakka
