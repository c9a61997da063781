#include "platform/audio/AudioClip.h"

#include "platform/core/ContentError.h"
#include "platform/core/Resources.h"

#include <SDL.h>
#include <cstring>

namespace Platform {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> interleavedStereo,
                                                  const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    clip->_samples = std::move(interleavedStereo);
    clip->SetName(name);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, const std::string& displayName) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
        throw ContentError(displayName, "", "",
                           std::string("not a readable WAV sound (") + SDL_GetError() + ")");
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, Channels, SampleRate) <
        0) {
        SDL_FreeWAV(buffer);
        throw ContentError(displayName, "", "",
                           std::string("cannot convert the sound (") + SDL_GetError() + ")");
    }
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        throw ContentError(displayName, "", "",
                           std::string("cannot convert the sound (") + SDL_GetError() + ")");
    }
    const int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
    std::vector<float> samples(static_cast<std::size_t>(bytes) / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return FromSamples(std::move(samples), displayName);
}

std::shared_ptr<AudioClip> AudioClip::LoadNamed(const std::string& name) {
    auto file = Resources::FindFile("sounds", name, ".wav");
    if (!file) return nullptr;
    auto clip = LoadWav(file->string(), Resources::DisplayName(*file));
    clip->SetName(name);
    return clip;
}

} // namespace Platform
