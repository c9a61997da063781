/*
 * Play lets a request through only while canPlay is set. PlaySound then draws a clip, a volume and
 * a pitch, closes that gate and starts a routine that opens it again after the delay.
 */
#include "presentation/sound/PlayRandomSound.h"

#include "platform/core/Random.h"

namespace Brakka {

void PlayRandomSound::Describe(Platform::Fields<PlayRandomSound>& f) {
    f.Add("source", &PlayRandomSound::source)
        .Add("sound", &PlayRandomSound::sound)
        .Add("minVolume", &PlayRandomSound::minVolume)
        .Add("maxVolume", &PlayRandomSound::maxVolume)
        .Add("minPitch", &PlayRandomSound::minPitch)
        .Add("maxPitch", &PlayRandomSound::maxPitch)
        .Add("minSoundsDelay", &PlayRandomSound::minSoundsDelay);
    // Play is overloaded, so the cast selects the version without arguments.
    f.Method("Play", static_cast<void (PlayRandomSound::*)()>(&PlayRandomSound::Play))
        .Method("PlayInRuntime", &PlayRandomSound::PlayInRuntime)
        .Method("PlaySound", &PlayRandomSound::PlaySound)
        .Method("SetCanPlayDelayed", &PlayRandomSound::SetCanPlayDelayed);
}

void PlayRandomSound::Play() {
    if (canPlay) PlaySound();
}

void PlayRandomSound::Play(Platform::AudioSource* newSource) {
    // The new source is kept for later calls too, even when the gate drops this request.
    source = newSource;
    Play();
}

// Does not look at canPlay: a direct call plays during the delay as well, and starts the delay
// afresh.
void PlayRandomSound::PlaySound() {
    Platform::AudioSource* target = source.Get();
    std::shared_ptr<Platform::AudioClip> clip = sound ? sound->GetSound() : nullptr;
    if (target && clip) {
        const float volume = Platform::Random::Range(minVolume, maxVolume);
        // Volume belongs to this one shot, while the pitch is set on the source itself.
        target->SetPitch(Platform::Random::Range(minPitch, maxPitch));
        target->PlayOneShot(clip, volume);
    }
    // The gate closes even when there was no source or clip to play.
    canPlay = false;
    SetCanPlayDelayed(true);
}

void PlayRandomSound::SetCanPlayDelayed(bool value) {
    // The latest request decides: an older delay must not re-allow playing early.
    StopRoutine(_delay);
    _delay = StartRoutine(CanPlayAfterDelay(value));
}

Platform::Routine PlayRandomSound::CanPlayAfterDelay(bool value) {
    co_await Platform::Wait::Seconds(minSoundsDelay);
    canPlay = value;
}

} // namespace Brakka
