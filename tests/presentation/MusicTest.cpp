/*
 * Checks which track a MusicPlayer picks as the game's screens change, and what it does when a
 * second player turns up. The fixture builds a controller for the screens, a level with its own
 * track and a player on its own speaker, then lets one frame pass. Tests set a new state, step a
 * frame so the player can react, and read the current track. Headless tests can only look at that
 * choice, since no voice starts there; a second fixture runs the same setup with headless off and
 * counts voices in the global mixer.
 */
#include "flow/GameState.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "presentation/music/LevelMusic.h"
#include "presentation/music/MusicPlayer.h"
#include "tests/presentation/PresentationTest.h"

#include <memory>
#include <string>
#include <vector>

using namespace Platform;
using namespace Brakka;

namespace {

std::shared_ptr<AudioClip> Track(const std::string& name) {
    return AudioClip::FromSamples(std::vector<float>(4800 * 2, 0.1f), name);
}

// The game scene's screens, a music player on its own speaker, and a loaded level with its track.
class MusicTest : public Brakka::Testing::PresentationTest {
protected:
    explicit MusicTest(bool headless = true) : PresentationTest(headless) {
        GetEngine().AddSystem(std::make_unique<AudioSystem>(true));
        // The global mixer is shared by the whole process, so voices left by an earlier test would
        // spoil the voice counts here.
        AudioMixer::Global().StopAll();
        states = MakeStates();
        level = CreateObject("LevelMusic").AddComponent<LevelMusic>();
        level->_track = Track("Level");
        // The menu track is already there for MakePlayer to read, because default member
        // initialisers run before the constructor's body.
        player = MakePlayer(*states);
        StepFrames(1);
    }
    ~MusicTest() override { AudioMixer::Global().StopAll(); }

    GameStateController* MakeStates() {
        GameObject& controller = CreateObject("Controller");
        // The object stays inactive while the four state entries are filled in, so the controller
        // is switched on with its list complete. The first state is set only after that.
        controller.SetActive(false);
        auto* made = controller.AddComponent<GameStateController>();
        for (int state = 0; state < 4; ++state)
            made->stateInfo.push_back({state, {}});
        controller.SetActive(true);
        made->SetNewState(static_cast<int>(GameState::StartScreen));
        return made;
    }
    MusicPlayer* MakePlayer(GameStateController& screens) {
        GameObject& speaker = CreateObject("Music");
        // Switched off during wiring, so the player first becomes active with its source, screens
        // and menu track already set.
        speaker.SetActive(false);
        auto* source = speaker.AddComponent<AudioSource>();
        auto* made = speaker.AddComponent<MusicPlayer>();
        made->_source = source;
        made->_states = &screens;
        made->_menuTrack = menu;
        speaker.SetActive(true);
        return made;
    }
    AudioSource& Speaker() { return *player->_source.Get(); }

    std::shared_ptr<AudioClip> menu = Track("Menu");
    GameStateController* states = nullptr;
    LevelMusic* level = nullptr;
    MusicPlayer* player = nullptr;
};

TEST_F(MusicTest, TheMenuTrackPlaysOnTheScreensAndTheLevelsOwnDuringTheFight) {
    struct Step {
        GameState state;
        const char* expected;
    };
    for (const Step& step : {Step{GameState::StartScreen, "Menu"}, Step{GameState::Game, "Level"},
                             Step{GameState::FinishScreen, "Menu"}, Step{GameState::Game, "Level"}}) {
        states->SetNewState(static_cast<int>(step.state));
        StepFrames(1);
        ASSERT_NE(player->CurrentTrack(), nullptr);
        EXPECT_EQ(player->CurrentTrack()->GetName(), step.expected);
    }
    // The last step left the state at Game, so this checks the fallback during the fight, not on a
    // menu screen.
    level->GetGameObject().SetActive(false);
    StepFrames(1);
    EXPECT_EQ(player->CurrentTrack(), menu) << "a level without music of its own leaves the menu's on";
    EXPECT_EQ(AudioMixer::Global().VoiceCount(), 0) << "headless runs never play (nor decode) the music";
}

TEST_F(MusicTest, ALaterCopyOfThePlayerHandsOverAndGoes) {
    GameStateController* reloaded = MakeStates();
    // Held by Ref, not by a raw pointer, because the copy is expected to be destroyed and the
    // check below needs to read null then.
    Ref<MusicPlayer> copy = MakePlayer(*reloaded);
    StepFrames(2);
    EXPECT_EQ(copy.Get(), nullptr) << "the copy went";
    EXPECT_EQ(MusicPlayer::Instance(), player);
    EXPECT_EQ(player->_states.Get(), reloaded) << "the playing one follows the new scene's screens";
    EXPECT_EQ(player->GetGameObject().GetScene(), &GetWorld().PersistentScene()) << "it outlives reloads";
    // Only the new controller moves to Game; the first one still stands at StartScreen. Hearing
    // "Level" therefore shows that the player really reads the new one.
    reloaded->SetNewState(static_cast<int>(GameState::Game));
    StepFrames(1);
    EXPECT_EQ(player->CurrentTrack()->GetName(), "Level");
}

// As a window runs it: the tracks play, loop, and one replaces the other.
class AudibleMusicTest : public MusicTest {
protected:
    AudibleMusicTest() : MusicTest(/*headless=*/false) {}
};

TEST_F(AudibleMusicTest, TracksLoopOneAtATimeAndSwitchWithTheScreen) {
    EXPECT_EQ(Speaker().GetClip(), menu);
    EXPECT_TRUE(Speaker().GetLoop());
    EXPECT_EQ(AudioMixer::Global().VoiceCount(), 1);
    // Half a second is five times the track's length, so a voice that did not loop would be gone
    // by now.
    StepSeconds(0.5f);
    EXPECT_EQ(AudioMixer::Global().VoiceCount(), 1) << "a 0.1 s track loops on";

    states->SetNewState(static_cast<int>(GameState::Game));
    StepFrames(1);
    EXPECT_EQ(Speaker().GetClip()->GetName(), "Level");
    EXPECT_EQ(AudioMixer::Global().VoiceCount(), 1) << "the menu track stopped as the level's began";
    states->SetNewState(static_cast<int>(GameState::FinishScreen));
    StepFrames(1);
    EXPECT_EQ(Speaker().GetClip(), menu);
    EXPECT_EQ(AudioMixer::Global().VoiceCount(), 1);
}

} // namespace
