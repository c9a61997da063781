#pragma once

#include "platform/core/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {

// A sound from content (content/sounds/<name>.wav), converted on load to the mixer's format:
// interleaved stereo floats at AudioClip::SampleRate frames per second.
class AudioClip : public Asset {
public:
    static constexpr int SampleRate = 48000;
    static constexpr int Channels = 2;

    const std::vector<float>& Samples() const { return _samples; }
    int FrameCount() const { return static_cast<int>(_samples.size() / Channels); }
    float Length() const { return static_cast<float>(FrameCount()) / SampleRate; }

    // A clip from stereo samples already in the mixer's format (tests, generated sounds).
    static std::shared_ptr<AudioClip> FromSamples(std::vector<float> interleavedStereo,
                                                  const std::string& name);
    // Decodes a WAV file; throws a ContentError naming the file when it cannot.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path, const std::string& displayName);
    // The loader the resource store uses; null when there is no such file.
    static std::shared_ptr<AudioClip> LoadNamed(const std::string& name);

private:
    std::vector<float> _samples;
};

} // namespace Platform
