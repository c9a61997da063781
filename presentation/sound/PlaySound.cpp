/*
 * Plays the state's clip with PlayOneShot on the first update at or past _playTime, then stays
 * quiet until OnStateEnter clears _played.
 */
#include "presentation/sound/PlaySound.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace Brakka {

void PlaySound::OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& state, int) {
    if (_played || state.normalizedTime < _playTime) return;
    // Set before the source is looked up, so an object without one is searched once per entry, not
    // every frame.
    _played = true;
    if (auto* source = animator.GetGameObject().GetComponentInChildren<Platform::AudioSource>())
        source->PlayOneShot(_sound);
}

} // namespace Brakka
