/*
 * Connects the shared mixer to an SDL output device, or stands in for the device when there is
 * none. With a device, SDL's thread runs Callback, which fills each buffer from
 * AudioMixer::Global(); without one, OnRender moves the same mixer forward by the time the frame
 * took. A zero _device marks the silent case, and both OnRender and the destructor branch on it.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

#include <SDL.h>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace Platform {

namespace {
// The sound libraries under SDL (ALSA above all) print a screenful of their own errors on a
// machine without a sound card. SDL's error text says the same in one line, so standard error is
// sent to nowhere while the device opens.
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        _saved = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirected only once the original descriptor is saved, because otherwise it could not be
        // put back.
        if (_saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStandardError() {
        // Flushed while the descriptor still points at /dev/null, so text buffered during the
        // opening does not surface after the restore.
        std::fflush(stderr);
        if (_saved < 0) return;
        ::dup2(_saved, STDERR_FILENO);
        ::close(_saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int _saved = -1;
};

// SDL counts in bytes: a stereo float frame takes 8, so a buffer of 8192 bytes asks for 1024
// frames.
void Callback(void*, Uint8* stream, int bytes) {
    AudioMixer::Global().Mix(reinterpret_cast<float*>(stream),
                             bytes / static_cast<int>(sizeof(float) * AudioClip::Channels));
}
} // namespace

void RegisterAudioTypes() {
    TypeRegistry::Global().RegisterComponent<AudioSource>("AudioSource");
    TypeRegistry::Global().RegisterAsset<AudioClip>("AudioClip");
    Resources::RegisterLoader<AudioClip>([](const std::string& name) { return AudioClip::LoadNamed(name); });
}

AudioSystem::AudioSystem(bool silent) {
    RegisterAudioTypes();
    if (silent) return;
    if (!OpenDevice()) {
        Log::Warning("No audio device, playing silently: " + _openError);
        return;
    }
    // SDL opens a device paused; the callback starts running only after this.
    SDL_PauseAudioDevice(_device, 0);
}

bool AudioSystem::OpenDevice() {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        _openError = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioClip::Channels;
    want.samples = 1024;
    want.callback = Callback;
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (_device != 0) return true;
    _openError = SDL_GetError();
    // Balances the SDL_InitSubSystem above, since the destructor does so only when a device is
    // open.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

AudioSystem::~AudioSystem() {
    if (_device) {
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    AudioMixer::Global().StopAll();
}

void AudioSystem::OnRender() {
    if (_device) return; // the device's thread pulls the sound itself
    // The fraction carries over: 1/144 s owes about 333.33 frames, so 333 are skipped now and the
    // rest is added to the next frame's share.
    _owedFrames += static_cast<double>(Time::UnscaledDeltaTime()) * AudioClip::SampleRate;
    const int frames = static_cast<int>(_owedFrames);
    _owedFrames -= frames;
    AudioMixer::Global().Skip(frames);
}

} // namespace Platform
