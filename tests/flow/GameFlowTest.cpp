/*
 * Plays whole rounds from scene load to reload and checks the order of states, the save, the
 * reports and the visible screens along the way. The tests act through the controller's click
 * methods, player deaths and key presses, then step frames until a condition holds, since loads,
 * fades and walks take several frames. A reload replaces the controller, so the fixture compares
 * the current one with the one it last watched and subscribes again. The states list therefore
 * spans several game scenes, while a pointer taken from a scene is good only until the next
 * reload.
 */
#include "FlowFixture.h"

#include "flow/LevelConditionals.h"

#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace Brakka::Testing {
namespace {

using Platform::SceneManager;

// Plays the small test game: a game scene with a controller, a stand-in player and screens, and
// level scenes whose stages are started by trigger zones and finished by wired events.
class GameFlowTest : public FlowTest {
protected:
    // Saves and hooks that should affect the first start must be set before this call. Listening
    // begins before any frame is stepped, which is how the opening Idle gets into states.
    void StartGame() {
        SceneManager::LoadSceneNow("Game", Platform::LoadSceneMode::Single);
        WatchStates();
    }
    // Subscribes to the state machine of the current game scene (a new one after every reload).
    void WatchStates() {
        // Kept only to be compared in Step. After a reload it points to a destroyed controller, so
        // it must not be dereferenced.
        watched = Controller();
        if (auto* machine = Find<GameStateController>("Controller")) {
            machine->OnStateChanged.AddListener([this](GameState s) { states.push_back(s); }, this);
        }
    }
    // Steps frames; when the game scene was reloaded, follows the new one.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Frames are stepped one at a time, even in a batch, so that a reload halfway through
            // is noticed before the new state machine has gone further.
            StepFrames(1);
            if (Controller() != watched) WatchStates();
        }
    }
    // Works like StepUntil but advances through Step, so the state listener is renewed if the
    // scene reloads during the wait.
    bool StepUntilTrue(const std::function<bool()>& predicate, int maxFrames = 900) {
        for (int i = 0; i < maxFrames; ++i) {
            if (predicate()) return true;
            Step();
        }
        return predicate();
    }
    // The lookups below run afresh on each call, because a reload replaces the objects they find.
    GameController* Controller() { return Find<GameController>("Controller"); }
    LevelManager* Manager() { return Find<LevelManager>("Controller"); }
    BrakkaLevel* Level() { return Manager() ? Manager()->Level() : nullptr; }
    // Needs the game scene to be loaded, as the state machine is used without a null check.
    GameState State() { return Find<GameStateController>("Controller")->CurrentState(); }
    TestPlayer* Player() { return Find<TestPlayer>("Player"); }
    // Relies on the world lookup passing over inactive objects: a hidden screen counts as not
    // found.
    bool Active(const char* name) { return GetWorld().Find(name) != nullptr; }
    const BrakkaSave& Save() { return GameSaver::Save(); }
    std::string Label() {
        auto* text = Find<Platform::Text>("LevelLabel");
        return text ? text->GetText() : "";
    }

    // From scene start to the running game: the level is ready, the start screen tapped.
    void PlayUntilGame() {
        // A failed assertion in a helper returns from the helper only; the failure is recorded,
        // but the calling test carries on.
        ASSERT_TRUE(StepUntilTrue([&] { return Level() && State() == GameState::StartScreen; }));
        Controller()->TapToStartClicked();
        ASSERT_TRUE(StepUntilTrue([&] { return State() == GameState::Game; }));
    }

    std::vector<GameState> states;
    std::vector<FlowReport> reports;
    GameController* watched = nullptr;
};

TEST_F(GameFlowTest, APlayRunsFromIdleToReloadAndTheNextStartLoadsTheNextLevel) {
    // Set before the start so that the very first report is caught.
    FlowCalls::Report = [this](FlowReport r) { reports.push_back(r); };
    StartGame();
    StepFrames(1);
    EXPECT_EQ(states, (std::vector<GameState>{GameState::Idle}));
    EXPECT_EQ(Save().RunNumber, 1);
    EXPECT_TRUE(GetWorld().Find("Fade")) << "the fade is shown while the level loads";

    ASSERT_TRUE(StepUntilTrue([&] { return State() == GameState::StartScreen; }));
    EXPECT_EQ(Level()->GetGameObject().GetScene()->GetName(), "Level1");
    EXPECT_EQ(Player()->startPositions, 1);
    EXPECT_TRUE(Player()->initialized);
    EXPECT_FALSE(Player()->IsInputActive()) << "no input until a stage allows it";
    EXPECT_EQ(Find<TestFade>("Fade")->runs, (std::vector<bool>{false}));
    EXPECT_TRUE(Active("StartScreen"));
    Step(2);
    EXPECT_EQ(Label(), "Level 1");

    // The player stands in the first zone already; the stage waits for the tap.
    Step(10);
    EXPECT_FALSE(Level()->StageInProgress);
    Controller()->TapToStartClicked();
    ASSERT_TRUE(StepUntilTrue([&] { return Level()->StageInProgress; }));
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_FALSE(Active("StartScreen"));
    EXPECT_TRUE(Active("Hud"));
    EXPECT_TRUE(Player()->IsInputActive());
    EXPECT_TRUE(Player()->boundsActive);

    ASSERT_TRUE(StepUntilTrue([&] { return Level()->IsFinished; }));
    EXPECT_TRUE(Level()->HasPlayerWon);
    Step(1);
    EXPECT_FALSE(Active("Hud"));
    EXPECT_FALSE(Player()->boundsActive);
    // The save has moved on before the finish screen opens: winning level index 0 of two takes
    // Level to 1 and PassThrough from 0 to 1.
    EXPECT_EQ(Save().LevelInfo.Level, 1);
    EXPECT_EQ(Save().LevelInfo.PassThrough, 1);
    EXPECT_TRUE(GameController::HasPlayerWon);

    ASSERT_TRUE(StepUntilTrue([&] { return State() == GameState::FinishScreen; }));
    EXPECT_TRUE(Active("FinishScreen"));
    Controller()->NextClicked();
    // Waits for the fifth recorded state, the Idle after the reload. The list keeps that entry
    // even if the new scene soon leaves Idle, so it cannot be missed as a look at the current
    // state could be.
    ASSERT_TRUE(StepUntilTrue([&] { return states.size() >= 5; }));

    EXPECT_EQ(states, (std::vector<GameState>{GameState::Idle, GameState::StartScreen, GameState::Game,
                                              GameState::FinishScreen, GameState::Idle}));
    EXPECT_EQ(reports, (std::vector<FlowReport>{FlowReport::LevelStarted, FlowReport::LevelCompleted}));
    ASSERT_TRUE(StepUntilTrue([&] { return Level() && State() == GameState::StartScreen; }));
    EXPECT_EQ(Level()->GetGameObject().GetScene()->GetName(), "Level2");
    EXPECT_EQ(Save().RunNumber, 2);
    EXPECT_EQ(Save().LevelInfo.LastPlayedLevel, 0) << "the level number as it was while it was played";
    EXPECT_EQ(Save().LevelInfo.AttemptsCount, 1) << "a new level number begins at attempt 1";
    Step(2);
    EXPECT_EQ(Label(), "Level 2");
    EXPECT_EQ(SceneManager::GetSceneByName("Level1"), nullptr) << "the reload unloads the old level";
}

TEST_F(GameFlowTest, AWinWaitsForTheFinishDelayInRealTimeAndTheLastLevelWraps) {
    // Puts the save on index 1, the last of two levels, with PassThrough at 6, so the win below
    // must wrap Level to 0 and raise PassThrough to 7. It has to be in place before the start,
    // which reads it.
    GameSaver::Save().LevelInfo = LevelInfo(1, 0, 6, 0, 6, 1);
    StartGame();
    PlayUntilGame();
    EXPECT_EQ(Level()->GetGameObject().GetScene()->GetName(), "Level2");
    // Stage 1 is a spawn stage: it ends when everything is spawned and no enemy is left.
    ASSERT_TRUE(StepUntilTrue([&] { return Level()->StageInProgress; }));
    auto* spawner = Find<TestSpawner>("Stage1");
    auto* enemies = Find<TestEnemyCounter>("Enemies");
    ASSERT_GE(spawner->starts, 1);
    // Enemies are put in place before the spawning is reported as finished; with none left at that
    // moment the stage would be free to end at once.
    enemies->enemies = 2;
    spawner->finished.Raise();
    Step(5);
    EXPECT_TRUE(Level()->StageInProgress) << "enemies are still standing";
    // No event announces the last enemy's end, so the stage has to notice the count by itself
    // within the next frames.
    enemies->enemies = 0;
    Step(2);
    EXPECT_FALSE(Level()->StageInProgress);
    EXPECT_EQ(Level()->CurrentStageIndex, 1);

    // The player walks to stage 2 once idle; stage 2 gives no input.
    ASSERT_TRUE(StepUntilTrue([&] { return Level()->StageInProgress; }));
    EXPECT_FALSE(Player()->IsInputActive());
    ASSERT_TRUE(StepUntilTrue([&] { return Level()->IsFinished; }));
    Platform::Time::SetTimeScale(0.25f); // slow motion must not stretch the pause
    // The two waits bracket the pause: 0.9 s is too short and 1.1 s in all is enough. At a quarter
    // speed, 1.1 s is only 0.275 s of game time, so a pause measured in game time would still be
    // running at the second check.
    StepSeconds(0.9f);
    EXPECT_NE(State(), GameState::FinishScreen);
    StepSeconds(0.2f);
    EXPECT_EQ(State(), GameState::FinishScreen);
    // ResetStatics does not touch the time scale, so the test puts it back itself.
    Platform::Time::SetTimeScale(1);
    EXPECT_EQ(Save().LevelInfo.Level, 0) << "the last of two levels wraps to the first";
    EXPECT_EQ(Save().LevelInfo.PassThrough, 7);
}

TEST_F(GameFlowTest, ALossOpensTheFinishScreenAtOnceAndReviveContinuesWithoutReload) {
    FlowCalls::Report = [this](FlowReport r) { reports.push_back(r); };
    std::function<void()> advertClosed;
    // Stores the completion callback instead of calling it, which keeps the reload pending until
    // the test chooses to close the advert.
    FlowCalls::TryShowInterstitial = [&](std::function<void()> done, const std::string& placement) {
        EXPECT_EQ(placement, "After Finish Screen");
        advertClosed = std::move(done);
        return true;
    };
    StartGame();
    PlayUntilGame();
    // Kept to compare addresses: the level must be the same one after the revive and a different
    // one after the restart.
    BrakkaLevel* level = Level();
    Player()->Die();
    // Checked without stepping a frame, because the level reacts inside the death event itself.
    EXPECT_TRUE(level->PlayerIsDead);
    Step(2);
    EXPECT_EQ(State(), GameState::FinishScreen) << "no pause after a loss";

    Controller()->ReviveClicked();
    Step(2);
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_EQ(Level(), level) << "revive keeps the loaded level";
    EXPECT_TRUE(level->LevelStarted);
    EXPECT_FALSE(level->IsFinished);
    EXPECT_TRUE(Active("Hud"));

    Player()->Die();
    Step(2);
    EXPECT_EQ(State(), GameState::FinishScreen) << "a second death opens a fresh finish screen";
    Controller()->RestartClicked();
    ASSERT_TRUE(StepUntilTrue([&] { return bool(advertClosed); }));
    // Gives a reload that failed to wait for the advert enough frames to show itself.
    Step(10);
    EXPECT_EQ(Level(), level) << "the reload waits for the advert";
    advertClosed();
    ASSERT_TRUE(
        StepUntilTrue([&] { return Level() && Level() != level && State() == GameState::StartScreen; }));
    EXPECT_EQ(Level()->GetGameObject().GetScene()->GetName(), "Level1") << "a lost level is replayed";
    EXPECT_EQ(Save().LevelInfo.PassThrough, 0);
    EXPECT_EQ(Save().LevelInfo.AttemptsCount, 2) << "attempt 1, one loss counted for the play, revive or not";
    // Each death is reported, but LevelStarted appears only once because the revive continues the
    // same play.
    EXPECT_EQ(reports, (std::vector<FlowReport>{FlowReport::LevelStarted, FlowReport::LevelFailed,
                                                FlowReport::LevelFailed}));
}

TEST_F(GameFlowTest, TheBonusButtonMakesTheNextPlayABonusLevelUntilItIsWon) {
    FlowCalls::Report = [this](FlowReport r) { reports.push_back(r); };
    int completions = 0;
    // The handler refers to a local variable, so it is unsubscribed further down while that
    // variable still exists.
    GameController::OnLevelCompletedEvent.Subscribe(this, [&] { ++completions; });
    StartGame();
    PlayUntilGame();
    ASSERT_TRUE(StepUntilTrue([&] { return State() == GameState::FinishScreen; }));
    Controller()->BonusLvlClicked();
    ASSERT_TRUE(StepUntilTrue([&] { return Level() && Level()->GetGameObject().GetName() == "BonusLevel"; }));
    EXPECT_TRUE(BonusLvlManager::BonusLvlActivated);
    EXPECT_EQ(Save().LevelInfo.Level, 1) << "a bonus play does not move the ordinary level";

    // Lost: the flag stays, so the next play is the bonus level again.
    PlayUntilGame();
    Step(2);
    EXPECT_EQ(Label(), "Bonus Level");
    Player()->Die();
    ASSERT_TRUE(StepUntilTrue([&] { return State() == GameState::FinishScreen; }));
    Controller()->NextClicked();
    // Looks at the newest entry instead of a fixed count, as the list has already grown over
    // several plays.
    ASSERT_TRUE(StepUntilTrue([&] { return states.size() >= 2 && states.back() == GameState::Idle; }));
    ASSERT_TRUE(StepUntilTrue([&] { return Level() && State() == GameState::StartScreen; }));
    EXPECT_EQ(Level()->GetGameObject().GetName(), "BonusLevel");

    PlayUntilGame();
    ASSERT_TRUE(StepUntilTrue([&] { return State() == GameState::FinishScreen; }));
    // The finish screen of the won bonus play still knows it was one: no new bonus offer.
    EXPECT_TRUE(BonusLvlManager::BonusLvlActivated);
    // One ordinary level has been won and the threshold is 1, so it is the bonus flag, still set,
    // that should keep this offer hidden.
    auto* offer = CreateObject("BonusOffer").AddComponent<ShowAfterLevelsPassed>();
    offer->_levelsPassedCount = 1;
    offer->CheckNeedToShow(true);
    EXPECT_FALSE(offer->GetGameObject().IsActiveSelf()) << "the bonus level is not offered again at once";
    EXPECT_EQ(Save().LevelInfo.BonusLevelsPassed, 1);
    EXPECT_EQ(Save().LevelInfo.PassThrough, 1);
    // Three plays give two completions: the ordinary win and the bonus win. The lost bonus play
    // between them raises none.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(reports,
              (std::vector<FlowReport>{FlowReport::LevelStarted, FlowReport::LevelCompleted,
                                       FlowReport::BonusLevelStarted, FlowReport::BonusLevelFailed,
                                       FlowReport::BonusLevelStarted, FlowReport::BonusLevelCompleted}));
    GameController::OnLevelCompletedEvent.Unsubscribe(this);
    Controller()->NextClicked();
    ASSERT_TRUE(StepUntilTrue([&] { return Level() && Level()->GetGameObject().GetName() != "BonusLevel"; }));
    EXPECT_FALSE(BonusLvlManager::BonusLvlActivated) << "only a won bonus level clears the flag";
}

TEST_F(GameFlowTest, ControlRReloadsTheGameScene) {
    StartGame();
    ASSERT_TRUE(StepUntilTrue([&] { return State() == GameState::StartScreen; }));
    ASSERT_TRUE(LevelSequencer::LevelLoaded);
    GameController* before = Controller();
    KeyDown(Platform::Key::R);
    Step(2);
    EXPECT_EQ(Controller(), before) << "R alone does nothing";
    // R is released first so that its next press is a new one, made with Control already held.
    KeyUp(Platform::Key::R);
    KeyDown(Platform::Key::LeftControl);
    Step(1);
    KeyDown(Platform::Key::R);
    // The reload shows in two steps: LevelLoaded drops in the frame of the key press, and the new
    // controller is found one frame later.
    StepFrames(1);
    EXPECT_FALSE(LevelSequencer::LevelLoaded);
    Step(1);
    EXPECT_NE(Controller(), before);
    // Each start of the game scene counts as a run, so the first load gives 1 and the reload 2.
    EXPECT_EQ(Save().RunNumber, 2);
}

// Ctrl+R typed quickly lands inside one frame: both keys down, or down and up again.
TEST_F(GameFlowTest, ControlRTypedWithinOneFrameReloadsTheGameScene) {
    // Each pair is a key and whether it goes down. The first two chords differ only in the order
    // of the keys; after the third, nothing is held any more, so code that looked only at the keys
    // held when the frame runs would miss it.
    const std::vector<std::pair<Platform::Key, bool>> chords[] = {
        {{Platform::Key::LeftControl, true}, {Platform::Key::R, true}},
        {{Platform::Key::R, true}, {Platform::Key::LeftControl, true}},
        {{Platform::Key::LeftControl, true},
         {Platform::Key::R, true},
         {Platform::Key::R, false},
         {Platform::Key::LeftControl, false}},
    };
    StartGame();
    for (std::size_t i = 0; i < std::size(chords); ++i) {
        SCOPED_TRACE(i);
        // Waits for the scene that the previous chord reloaded, so that LevelLoaded is true again
        // and its drop can be seen in this round.
        ASSERT_TRUE(StepUntilTrue([&] { return State() == GameState::StartScreen; }));
        ASSERT_TRUE(LevelSequencer::LevelLoaded);
        for (const auto& [key, down] : chords[i]) {
            if (down)
                KeyDown(key);
            else
                KeyUp(key);
        }
        StepFrames(1);
        EXPECT_FALSE(LevelSequencer::LevelLoaded) << "the reload began";
        // The first two chords leave both keys down, and the next round needs fresh presses. After
        // the third chord these releases merely repeat.
        KeyUp(Platform::Key::R);
        KeyUp(Platform::Key::LeftControl);
        // Lets the new scene come in; otherwise the old one, still on its start screen, could
        // satisfy the next round's wait.
        Step(2);
    }
}

} // namespace
} // namespace Brakka::Testing
