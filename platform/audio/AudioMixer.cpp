#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {
// How fast the limiter's gain comes back up after a peak: about 60 ms to recover most of the way.
constexpr float kLimiterRelease = 1.0f / (0.06f * AudioClip::SampleRate);
} // namespace

AudioMixer::AudioMixer() {
    _voices.reserve(MaxVoices);
}

AudioMixer& AudioMixer::Global() {
    static AudioMixer mixer;
    return mixer;
}

void AudioMixer::Play(std::shared_ptr<AudioClip> clip, std::shared_ptr<VoiceControl> control,
                      float volumeScale, bool loop) {
    if (!clip || clip->FrameCount() == 0 || !control) return;
    std::lock_guard lock(_mutex);
    Voice voice{std::move(clip), std::move(control), volumeScale, loop, 0.0};
    if (_voices.size() < MaxVoices) {
        _voices.push_back(std::move(voice));
    } else {
        _voices[VoiceToReplace()] = std::move(voice);
    }
}

std::size_t AudioMixer::VoiceToReplace() const {
    // The one-shot furthest into its clip; when every voice loops, the first one.
    std::size_t chosen = 0;
    double furthest = -1;
    for (std::size_t i = 0; i < _voices.size(); ++i) {
        if (!_voices[i].loop && _voices[i].position > furthest) {
            furthest = _voices[i].position;
            chosen = i;
        }
    }
    return chosen;
}

void AudioMixer::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * AudioClip::Channels, 0.0f);
    std::lock_guard lock(_mutex);
    Advance(out, frames);
}

void AudioMixer::Skip(int frames) {
    std::lock_guard lock(_mutex);
    Advance(nullptr, frames);
}

void AudioMixer::Advance(float* out, int frames) {
    for (Voice& v : _voices) {
        if (v.control->stopped.load()) continue;
        const double step = std::max(0.0f, v.control->pitch.load());
        const int length = v.clip->FrameCount();
        if (!out) {
            // Nothing is heard (no device): only where each voice would be matters, and a
            // sample-by-sample walk cost more than the rest of a headless frame's audio.
            SkipVoice(v, step * frames, length);
            continue;
        }
        const float gain = v.control->volume.load() * v.volumeScale;
        const std::vector<float>& samples = v.clip->Samples();
        for (int i = 0; i < frames; ++i) {
            if (v.position >= length) {
                if (!v.loop) break;
                v.position = std::fmod(v.position, static_cast<double>(length));
            }
            // Nearest-lower sample with linear blending, so pitch can change the speed.
            const auto index = static_cast<std::size_t>(v.position);
            const std::size_t next = std::min(index + 1, static_cast<std::size_t>(length - 1));
            const auto t = static_cast<float>(v.position - static_cast<double>(index));
            for (int c = 0; c < AudioClip::Channels; ++c) {
                const float a = samples[index * AudioClip::Channels + static_cast<std::size_t>(c)];
                const float b = samples[next * AudioClip::Channels + static_cast<std::size_t>(c)];
                out[i * AudioClip::Channels + c] += (a + (b - a) * t) * gain;
            }
            v.position += step;
        }
    }
    std::erase_if(_voices, [](const Voice& v) {
        return v.control->stopped.load() || (!v.loop && v.position >= v.clip->FrameCount());
    });
    if (out) Limit(out, frames);
}

void AudioMixer::SkipVoice(Voice& v, double distance, int length) {
    if (length <= 0) return;
    // A voice already past its end wraps (a loop) or stays finished first, as when mixing.
    if (v.position >= length && v.loop) v.position = std::fmod(v.position, static_cast<double>(length));
    v.position += distance;
    if (v.loop && v.position >= length) v.position = std::fmod(v.position, static_cast<double>(length));
}

void AudioMixer::Limit(float* out, int frames) {
    // A peak limiter: the gain drops at once to what keeps this frame under the ceiling and
    // recovers smoothly, so loud overlaps get quieter instead of distorting.
    for (int i = 0; i < frames; ++i) {
        float* frame = out + static_cast<std::ptrdiff_t>(i) * AudioClip::Channels;
        float peak = 0;
        for (int c = 0; c < AudioClip::Channels; ++c)
            peak = std::max(peak, std::abs(frame[c]));
        const float wanted = peak > Ceiling ? Ceiling / peak : 1.0f;
        _limiterGain =
            wanted < _limiterGain ? wanted : _limiterGain + (wanted - _limiterGain) * kLimiterRelease;
        for (int c = 0; c < AudioClip::Channels; ++c)
            frame[c] *= _limiterGain;
    }
}

int AudioMixer::VoiceCount(const VoiceControl* control) const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [control](const Voice& v) {
        return !v.control->stopped.load() && (!control || v.control.get() == control);
    }));
}

void AudioMixer::StopAll() {
    std::lock_guard lock(_mutex);
    _voices.clear();
}

} // namespace Platform
