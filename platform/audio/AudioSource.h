#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <memory>

namespace Platform {

// Plays clips: its own clip with Play (optionally looping, optionally as soon as it is enabled)
// and any number of overlapping one-shots. Volume and pitch apply to everything it plays,
// including sounds already playing; pitch 2 plays twice as fast and an octave up.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    void Play();
    void Stop();
    // Plays clip once on top of whatever plays; volumeScale multiplies the volume for it.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    bool IsPlaying() const;

    const std::shared_ptr<AudioClip>& GetClip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    float GetVolume() const { return _volume; }
    void SetVolume(float volume);
    float GetPitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool GetLoop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool GetMute() const { return _mute; }
    void SetMute(bool mute);

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<AudioSource>& f);

private:
    void Push();
    static void Renew(std::shared_ptr<VoiceControl>& control);

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = false;
    std::shared_ptr<VoiceControl> _control; // one-shots
    std::shared_ptr<VoiceControl> _main;    // the clip started with Play
};

} // namespace Platform
