#pragma once

#include "platform/core/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {

// A sound from content (content/sounds/<name>.wav) in the mixer's format: interleaved stereo
// floats at AudioClip::SampleRate frames per second. A sound from a file is decoded the first time
// it is played (on the main loop, before the mixer sees it), so a run that never plays a sound,
// such as a headless one, never pays for it.
class AudioClip : public Asset {
public:
    static constexpr int SampleRate = 48000;
    static constexpr int Channels = 2;

    const std::vector<float>& Samples() const {
        Decode();
        return _samples;
    }
    int FrameCount() const { return static_cast<int>(Samples().size() / Channels); }
    float Length() const { return static_cast<float>(FrameCount()) / SampleRate; }

    // A clip from stereo samples already in the mixer's format (tests, generated sounds).
    static std::shared_ptr<AudioClip> FromSamples(std::vector<float> interleavedStereo,
                                                  const std::string& name);
    // Decodes a WAV file; throws a ContentError naming the file when it cannot.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path, const std::string& displayName);
    // The loader the resource store uses; null when there is no such file. Checks that the file is
    // a WAV sound (a ContentError otherwise) and leaves the decoding for the first play.
    static std::shared_ptr<AudioClip> LoadNamed(const std::string& name);

    // Decodes a sound from a file now rather than at its first play (what will play it starts).
    void Preload() const { Decode(); }

private:
    void Decode() const;

    mutable std::vector<float> _samples;
    // Set while the samples still have to be read from this file.
    mutable std::string _pendingPath;
    std::string _displayName;
};

} // namespace Platform
