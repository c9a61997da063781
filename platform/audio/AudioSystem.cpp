#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

#include <SDL.h>
#include <vector>

namespace Platform {

namespace {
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
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device, playing silently: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioClip::Channels;
    want.samples = 1024;
    want.callback = Callback;
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (_device == 0) {
        Log::Warning(std::string("No audio device, playing silently: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(_device, 0);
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
    _owedFrames += static_cast<double>(Time::UnscaledDeltaTime()) * AudioClip::SampleRate;
    const int frames = static_cast<int>(_owedFrames);
    _owedFrames -= frames;
    AudioMixer::Global().Skip(frames);
}

} // namespace Platform
