#pragma once

#include "platform/core/EngineSystem.h"

#include <string>

namespace Platform {

// The engine's audio. It opens the default SDL audio device unless told to stay silent
// (headless runs) or none can be opened; the silent driver still advances every sound by the
// frame's real time, so sounds start and end as they would with a speaker.
class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(bool silent = true);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool IsSilent() const { return _device == 0; }
    void OnRender() override;

private:
    // Opens the default device with the sound libraries' own chatter kept off standard error.
    bool OpenDevice();

    unsigned _device = 0;
    std::string _openError;
    double _owedFrames = 0;
};

// Registers the audio component and clip asset with the type registry and the resource store.
void RegisterAudioTypes();

} // namespace Platform
