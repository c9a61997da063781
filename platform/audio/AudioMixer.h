#pragma once

#include "platform/audio/AudioClip.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Platform {

// Live settings a source shares with the voices it started, so changing its volume or pitch
// (or stopping it) reaches sounds already playing.
struct VoiceControl {
    std::atomic<float> volume{1};
    std::atomic<float> pitch{1};
    std::atomic<bool> stopped{false};
};

// Adds up every playing sound. The audio device's thread calls Mix; the game's thread starts
// sounds; a lock keeps the two apart. Voices live in a list of fixed capacity, so starting a sound
// allocates nothing (when it is full, the one-shot that has played longest gives way); a limiter
// on the sum keeps overlapping sounds from clipping.
class AudioMixer {
public:
    static constexpr int MaxVoices = 64;
    // The limiter keeps the output's peaks at or below this.
    static constexpr float Ceiling = 0.95f;

    AudioMixer();
    static AudioMixer& Global();

    // Starts clip; volumeScale multiplies the source's volume for this sound only.
    void Play(std::shared_ptr<AudioClip> clip, std::shared_ptr<VoiceControl> control, float volumeScale,
              bool loop);
    // Writes frames of interleaved stereo into out (overwriting it) and advances every voice.
    void Mix(float* out, int frames);
    // Advances without output (the silent driver), so sounds still end on time.
    void Skip(int frames);
    // Sounds still playing (of one source's control, or all).
    int VoiceCount(const VoiceControl* control = nullptr) const;
    void StopAll();

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        std::shared_ptr<VoiceControl> control;
        float volumeScale;
        bool loop;
        double position; // in clip frames
    };
    void Advance(float* out, int frames);
    void Limit(float* out, int frames);
    static void SkipVoice(Voice& v, double distance, int length);
    std::size_t VoiceToReplace() const;

    mutable std::mutex _mutex;
    std::vector<Voice> _voices;
    float _limiterGain = 1;
};

} // namespace Platform
