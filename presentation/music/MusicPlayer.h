#pragma once

#include "flow/GameState.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <memory>

namespace Brakka {

// The game's music, looping under the effects (the source's volume, set in content, is the mix):
// the menu track on the start and finish screens, the loaded level's own track (LevelMusic)
// during the fight, switched as soon as either changes. One player outlives the game scene's
// reloads (the first wins; a later copy hands over its scene's state controller and goes), so the
// menu track runs on from the finish screen into the next start screen. Headless runs choose the
// tracks but never play them, so they never decode music.
class MusicPlayer : public Platform::Component {
public:
    static MusicPlayer* Instance();

    // The track that belongs to this moment (null: silence).
    std::shared_ptr<Platform::AudioClip> WantedTrack() const;
    // The track chosen last, playing unless the run is headless.
    const std::shared_ptr<Platform::AudioClip>& CurrentTrack() const { return _current; }

    void Awake() override;
    void Update() override;

    static void Describe(Platform::Fields<MusicPlayer>& f) {
        f.Add("_source", &MusicPlayer::_source)
            .Add("_states", &MusicPlayer::_states)
            .Add("_menuTrack", &MusicPlayer::_menuTrack);
    }

    Platform::Ref<Platform::AudioSource> _source;
    Platform::Ref<GameStateController> _states;
    std::shared_ptr<Platform::AudioClip> _menuTrack;

private:
    void Switch(std::shared_ptr<Platform::AudioClip> track);

    std::shared_ptr<Platform::AudioClip> _current;
    bool _handedOver = false;
};

} // namespace Brakka
