#pragma once

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Fields.h"

#include <memory>

namespace Brakka {

// On an animator state: plays a clip once per entry, when the state's normalised time reaches
// _playTime, on the first audio source of the animator's object or its children.
class PlaySound : public Platform::StateMachineBehaviour {
public:
    // Decoded as the animator sets up, not at the first play mid-fight.
    void OnCreated(Platform::Animator&) override {
        if (_sound) _sound->Preload();
    }
    void OnStateEnter(Platform::Animator&, const Platform::AnimatorStateInfo&, int) override {
        _played = false;
    }
    void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                       int layer) override;

    static void Describe(Platform::Fields<PlaySound>& f) {
        f.Add("_playTime", &PlaySound::_playTime).Add("_sound", &PlaySound::_sound);
    }

    float _playTime = 0;
    std::shared_ptr<Platform::AudioClip> _sound;

private:
    bool _played = false;
};

} // namespace Brakka
