/*
 * Checks each frame which track should sound and restarts the audio source only when the choice
 * differs from the last one. The player that wakes first is held in a file-wide reference; a later
 * one passes on its state controller and has itself destroyed.
 */
#include "presentation/music/MusicPlayer.h"

#include "presentation/music/LevelMusic.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace Brakka {

namespace {
Platform::Ref<MusicPlayer>& Playing() {
    static Platform::Ref<MusicPlayer> playing;
    return playing;
}

bool Audible() {
    return Platform::Engine::HasCurrent() && !Platform::Engine::Current().IsHeadless();
}
} // namespace

MusicPlayer* MusicPlayer::Instance() {
    return Playing().Get();
}

void MusicPlayer::Awake() {
    if (MusicPlayer* first = Instance(); first && first != this) {
        // The game scene was loaded again: the playing one follows this scene's screens.
        first->_states = _states;
        // Keeps Update from starting a second track should this copy still be updated before it is
        // gone.
        _handedOver = true;
        Platform::Engine::Current().GetWorld().Destroy(GetGameObject());
        return;
    }
    Playing() = this;
    if (!GetTransform().GetParent())
        Platform::Engine::Current().GetWorld().DontDestroyOnLoad(GetGameObject());
}

std::shared_ptr<Platform::AudioClip> MusicPlayer::WantedTrack() const {
    const GameStateController* states = _states.Get();
    const LevelMusic* level = LevelMusic::Current();
    if (states && states->CurrentState() == GameState::Game && level && level->_track) return level->_track;
    return _menuTrack;
}

void MusicPlayer::Update() {
    if (_handedOver) return;
    // Clips are compared by pointer, so two levels sharing one clip let it run on without a
    // restart.
    if (auto wanted = WantedTrack(); wanted != _current) Switch(std::move(wanted));
}

void MusicPlayer::Switch(std::shared_ptr<Platform::AudioClip> track) {
    // Recorded before the early return, so a silent run still reports its choice and Update does
    // not ask for the same switch every frame.
    _current = std::move(track);
    Platform::AudioSource* source = _source.Get();
    if (!source || !Audible()) return;
    source->Stop();
    source->SetClip(_current);
    source->SetLoop(true);
    if (_current) source->Play();
}

} // namespace Brakka
