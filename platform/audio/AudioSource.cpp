#include "platform/audio/AudioSource.h"

namespace Platform {

AudioSource::AudioSource()
    : _control(std::make_shared<VoiceControl>()), _main(std::make_shared<VoiceControl>()) {}

AudioSource::~AudioSource() {
    _control->stopped = true;
    _main->stopped = true;
}

void AudioSource::Push() {
    const float volume = _mute ? 0.0f : _volume;
    for (auto* control : {_control.get(), _main.get()}) {
        control->volume = volume;
        control->pitch = _pitch;
    }
}

// Sounds started before keep the control they were stopped with; one that no voice holds any more
// is taken again rather than made anew, so that a steady stream of sounds allocates nothing.
void AudioSource::Renew(std::shared_ptr<VoiceControl>& control) {
    if (control.use_count() == 1) {
        control->stopped = false;
        return;
    }
    control = std::make_shared<VoiceControl>();
}

void AudioSource::Play() {
    Stop();
    Renew(_main);
    Push();
    AudioMixer::Global().Play(_clip, _main, 1, _loop);
}

void AudioSource::Stop() {
    _main->stopped = true;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!IsActiveAndEnabled()) return;
    AudioMixer::Global().Play(clip, _control, volumeScale, false);
}

bool AudioSource::IsPlaying() const {
    return AudioMixer::Global().VoiceCount(_main.get()) > 0 ||
           AudioMixer::Global().VoiceCount(_control.get()) > 0;
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    Push();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    Push();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    Push();
}

void AudioSource::OnEnable() {
    Push();
    if (_playOnAwake && _clip) Play();
}

// Sounds stop with their source, like a speaker switched off.
void AudioSource::OnDisable() {
    _main->stopped = true;
    _control->stopped = true;
    Renew(_control);
    Push();
}

void AudioSource::Describe(Fields<AudioSource>& f) {
    f.Add("_clip", &AudioSource::_clip)
        .Add("_volume", &AudioSource::_volume)
        .Add("_pitch", &AudioSource::_pitch)
        .Add("_loop", &AudioSource::_loop)
        .Add("_mute", &AudioSource::_mute)
        .Add("_playOnAwake", &AudioSource::_playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

} // namespace Platform
