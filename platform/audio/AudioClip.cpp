/*
 * Turns WAV files into clips of interleaved float stereo samples at one common rate. LoadNamed
 * only checks the file's chunk layout and keeps its path in the clip; Decode later does the full
 * load through LoadWav and moves the samples over. LoadWav converts with SDL and builds its clip
 * through FromSamples, which sets no pending path, so Decode returns at once for such clips.
 */
#include "platform/audio/AudioClip.h"

#include "platform/core/ContentError.h"
#include "platform/core/Resources.h"

#include <SDL.h>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

namespace Platform {

namespace {

std::uint32_t LittleEndian32(const unsigned char* bytes) {
    // The top byte is widened to unsigned first, because shifting a value of 128 or more left by
    // 24 does not fit an int.
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// What is wrong with the file's chunk layout, or null: a RIFF/WAVE header, a format chunk and a
// data chunk that fit in the file. Cheap enough for load time; the samples are read on first play.
const char* WavLayoutFault(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[12] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (in.gcount() != sizeof header || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0)
        return "no RIFF/WAVE header";
    std::error_code error;
    const auto fileSize = std::filesystem::file_size(path, error);
    if (error) return "cannot read its size";
    bool format = false;
    // Offset just past what has been examined: 12 after the file header, 20 after the first
    // chunk's header, 36 after a 16-byte format chunk. Being 64-bit, it cannot wrap when a 32-bit
    // chunk size is added.
    std::uint64_t at = sizeof header;
    for (unsigned char chunk[8]; in.read(reinterpret_cast<char*>(chunk), sizeof chunk);) {
        const std::uint64_t size = LittleEndian32(chunk + 4);
        at += sizeof chunk;
        if (at + size > fileSize) return "a chunk runs past the end of the file";
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) return "a format chunk too short";
            format = true;
        }
        // The walk ends at the first data chunk, so whatever follows it goes unchecked.
        if (std::memcmp(chunk, "data", 4) == 0) return format ? nullptr : "sound data before its format";
        at += size + (size & 1); // chunks are padded to even sizes
        in.seekg(static_cast<std::streamoff>(at));
    }
    return "no sound data";
}

} // namespace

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
    // SDL converts in place, so the buffer needs room for the largest growth: 16-bit mono to float
    // stereo at the same rate turns 1000 bytes into 4000, which is 1000 floats.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        throw ContentError(displayName, "", "",
                           std::string("cannot convert the sound (") + SDL_GetError() + ")");
    }
    // Only a conversion sets len_cvt; without one the data keeps its loaded length.
    const int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
    std::vector<float> samples(static_cast<std::size_t>(bytes) / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return FromSamples(std::move(samples), displayName);
}

std::shared_ptr<AudioClip> AudioClip::LoadNamed(const std::string& name) {
    auto file = Resources::FindFile("sounds", name, ".wav");
    if (!file) return nullptr;
    const std::string displayName = Resources::DisplayName(*file);
    if (const char* fault = WavLayoutFault(*file)) {
        throw ContentError(displayName, "", "", std::string("not a readable WAV sound (") + fault + ")");
    }
    auto clip = std::make_shared<AudioClip>();
    clip->_pendingPath = file->string();
    clip->_displayName = displayName;
    clip->SetName(name);
    return clip;
}

void AudioClip::Decode() const {
    if (_pendingPath.empty()) return;
    // The path is emptied before loading, so a load that throws is not tried again: later calls
    // return at the check above.
    const std::string path = std::exchange(_pendingPath, std::string());
    _samples = std::move(LoadWav(path, _displayName)->_samples);
}

} // namespace Platform
