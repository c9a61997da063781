/*
 * Tests the layers below the game controller: loading levels, running a level through its stages,
 * the screen that follows it, and the sequencer's counting in the save. The first fixture loads
 * the game scene but disables its controller, so the tests call the manager, level and stages
 * themselves, in the order they need. A load completes on a later frame, so those tests request it
 * and step until the level appears. The sequencer tests load no scene; they write a LevelInfo into
 * the save, make the calls of a start and a win, and compare what the save then holds.
 */
#include "FlowFixture.h"

#include "flow/LevelStage.h"
#include "persistence/SaveRanges.h"
#include "utilities/activatable/Activatable.h"

#include <limits>

namespace Brakka::Testing {
namespace {

using Platform::SceneManager;

// The game scene without its controller running: tests drive the level manager and the level.
class LevelFrameworkTest : public FlowTest {
protected:
    LevelFrameworkTest() {
        SceneManager::LoadSceneNow("Game", Platform::LoadSceneMode::Single);
        // Disabled before the first frame is stepped, so the controller does not compete with the
        // test for the level.
        Find<GameController>("Controller")->SetEnabled(false);
        manager = Find<LevelManager>("Controller");
        player = Find<TestPlayer>("Player");
        // The level finds its player through this config when it initialises, so the player is
        // handed over before any load.
        manager->LevelConfig()->SetPlayerUnit(player);
    }
    // Index 1 waits for Level2, any other index for Level1. Comparing the scene name matters
    // because the previous level stays current until the new one is ready, so a non-null level
    // alone proves nothing. When the frame budget runs out, the result is whatever level is
    // current, possibly null.
    BrakkaLevel* LoadAndWait(int index) {
        manager->LoadLevel(index);
        const std::string expected = index == 1 ? "Level2" : "Level1";
        StepUntil([&] {
            return manager->Level() && manager->Level()->GetGameObject().GetScene()->GetName() == expected;
        });
        return manager->Level();
    }

    LevelManager* manager;
    TestPlayer* player;
};

TEST_F(LevelFrameworkTest, LevelIndicesCycleAndOutOfRangeLoadsTheFirst) {
    struct Case {
        int requested, index;
        const char* scene;
    };
    // There are two levels, so 2 and 5 are both past the end and become index 0. A request of -1
    // is kept as it is in LevelIndex, yet still loads Level1.
    for (const Case& c :
         {Case{5, 0, "Level1"}, Case{2, 0, "Level1"}, Case{1, 1, "Level2"}, Case{-1, -1, "Level1"}}) {
        SCOPED_TRACE(c.requested);
        manager->LoadLevel(c.requested);
        // Holds right after the call, before any frame has run; only the scene itself arrives
        // later.
        EXPECT_EQ(Tovel::Levels::LevelManagerBase::LevelIndex, c.index);
        ASSERT_TRUE(StepUntil([&] { return SceneManager::GetSceneByName(c.scene) != nullptr; }));
    }
}

TEST_F(LevelFrameworkTest, ALoadIsReadyOnALaterFrameWithTheFirstRootLevelInitialisedBeforeListeners) {
    std::vector<std::string> calls;
    manager->OnLevelLoaded.Subscribe(this, [&](BrakkaLevel* level) {
        calls.push_back(std::string("loaded:") + (level && level->IsInitialized ? "ready" : "not ready"));
    });
    manager->LoadLevel(0, [&](BrakkaLevel*) { calls.push_back("callback"); });
    EXPECT_EQ(manager->Level(), nullptr) << "the previous level (none) until the load completes";
    ASSERT_TRUE(StepUntil([&] { return manager->Level() != nullptr; }));
    EXPECT_EQ(manager->Level()->GetGameObject().GetName(), "Level") << "the first root with a level wins";
    EXPECT_EQ(manager->LevelConfig()->Level(), manager->Level());
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded:ready", "callback"}));

    manager->LoadLevel(1);
    ASSERT_TRUE(
        StepUntil([&] { return manager->Level()->GetGameObject().GetScene()->GetName() == "Level2"; }));
    // The first load added two entries, the event and the callback. The second load passes no
    // callback, so only the event adds a third.
    EXPECT_EQ(calls.size(), 3u) << "the callback ran once";
    manager->OnLevelLoaded.Unsubscribe(this);
}

TEST_F(LevelFrameworkTest, BonusLevelsComeFromTheirOwnListAndAnEmptyListIsAnError) {
    manager->LoadBonusLevel(3);
    // The request for 3 ends up as index 0 instead of failing.
    EXPECT_EQ(manager->CurrentBonusLevelIndex, 0);
    ASSERT_TRUE(StepUntil([&] { return manager->Level() != nullptr; }));
    EXPECT_EQ(manager->Level()->GetGameObject().GetName(), "BonusLevel");

    // The list is emptied only after a bonus level has loaded, so the checks below can show that a
    // refused request leaves the current level in place.
    manager->_bonusLvlsContainer = std::make_shared<Tovel::Levels::LevelContainer>();
    manager->LoadBonusLevel(0);
    StepFrames(3);
    EXPECT_TRUE(Log().Contains("is empty", Platform::LogLevel::Error));
    EXPECT_EQ(manager->Level()->GetGameObject().GetName(), "BonusLevel");
}

TEST_F(LevelFrameworkTest, TheLevelInitialisesWhatDependsOnItAndCollectsActiveStagesInOrder) {
    BrakkaLevel* level = LoadAndWait(1);
    ASSERT_EQ(level->Stages.size(), 2u) << "the stage on an inactive object is not collected";
    EXPECT_EQ(level->Stages[0]->GetGameObject().GetName(), "Stage1");
    EXPECT_EQ(level->Stages[1]->GetGameObject().GetName(), "Stage2");
    EXPECT_EQ(level->Stages[0]->GetLevelConfig(), manager->LevelConfig());
    EXPECT_EQ(player->config.Get(), manager->LevelConfig());
    EXPECT_TRUE(player->initialized);
    EXPECT_FALSE(player->IsInputActive());
    EXPECT_TRUE(level->IsInitialized);
    EXPECT_FALSE(level->LevelStarted);

    level->StartLevel();
    player->Die();
    EXPECT_TRUE(level->IsFinished && level->PlayerIsDead && !level->HasPlayerWon);
    // Takes back the end of the level but records no win, so the same level can still be completed
    // afterwards.
    level->PlayerRevive();
    EXPECT_TRUE(level->LevelStarted && !level->IsFinished && !level->HasPlayerWon);
    level->LevelCompleted();
    EXPECT_TRUE(level->IsFinished && level->HasPlayerWon);
}

TEST_F(LevelFrameworkTest, StageTriggersFollowTheLevelsState) {
    BrakkaLevel* level = LoadAndWait(1);
    LevelStage* first = level->Stages[0].Get();
    LevelStage* second = level->Stages[1].Get();
    int started = 0;
    second->OnStageStarted.Subscribe(this, [&](LevelStage*) { ++started; });

    // Before the tap: remembered, started with play.
    player->GetTransform().SetPosition({0, 0, -5});
    first->PlayerEntered();
    // The entry is kept as a request: IsStarted is true while StageInProgress stays false, and the
    // first frame after StartLevel turns the request into a running stage.
    EXPECT_TRUE(first->IsStarted());
    StepFrames(3);
    EXPECT_FALSE(level->StageInProgress);
    level->StartLevel();
    StepFrames(1);
    EXPECT_TRUE(level->StageInProgress);
    EXPECT_TRUE(player->IsInputActive());

    // While another stage runs a trigger is ignored and can come again.
    second->PlayerEntered();
    // Unlike an entry before the start of play, this one is not remembered, so the stage needs a
    // new trigger later.
    EXPECT_FALSE(second->IsStarted());
    first->PlayerEntered();
    EXPECT_EQ(Find<TestSpawner>("Stage1")->starts, 1) << "a stage never starts twice";

    // The player walks on only once idle. A second report of the same end changes nothing.
    player->idling = false;
    int completed = 0;
    first->OnStageCompleted.Subscribe(this, [&](LevelStage*) { ++completed; });
    first->FinishStage();
    first->FinishStage();
    first->OnStageCompleted.Unsubscribe(this);
    EXPECT_EQ(completed, 1);
    // Two calls to FinishStage take the index from 0 to 1, not to 2.
    EXPECT_EQ(level->CurrentStageIndex, 1) << "no stage skipped";
    EXPECT_FALSE(level->StageInProgress);
    EXPECT_FALSE(player->IsInputActive());
    StepFrames(5);
    EXPECT_EQ(player->moves, 0);
    player->idling = true;
    // One frame is enough because the level looks at the player's idle state as frames pass; it
    // needs no event for it.
    StepFrames(1);
    EXPECT_EQ(player->moves, 1);
    EXPECT_FLOAT_EQ(player->target.z, 4);

    // The walk began only a frame ago, which shows that a stage starts on its trigger and does not
    // wait for the player to arrive.
    second->PlayerEntered();
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(player->IsInputActive()) << "this stage gives no input";
    // The end of the last stage completes the level as a win, with no separate call to
    // LevelCompleted.
    second->FinishStage();
    EXPECT_TRUE(level->IsFinished && level->HasPlayerWon);
    second->OnStageStarted.Unsubscribe(this);
}

TEST_F(LevelFrameworkTest, ALevelWithoutStagesEndsOnlyByItsOwnCalls) {
    manager->LoadLevelScene({"", "NoStages"});
    ASSERT_TRUE(StepUntil([&] { return manager->Level() != nullptr; }));
    BrakkaLevel* level = manager->Level();
    EXPECT_TRUE(level->Stages.empty());
    level->StartLevel();
    // Gives the level time to mistake its empty list of stages for a finished one.
    StepFrames(30);
    EXPECT_FALSE(level->IsFinished);
    level->LevelFailed();
    EXPECT_TRUE(level->IsFinished && !level->HasPlayerWon);
}

TEST_F(LevelFrameworkTest, TheGameScreenFollowsTheRunningLevelUntilItIsWon) {
    std::vector<bool> shown;
    auto* screen = CreateObject("Screen").AddComponent<Tovel::Activation::Activatable>();
    screen->OnActivationChanged().AddListener([&](bool v) { shown.push_back(v); });
    auto* follower = CreateObject("Follower").AddComponent<GameScreenManager>();
    // The follower is built in code, so its references are set by hand before the first frame is
    // stepped.
    follower->_levelManager = manager;
    follower->_gameScreen = screen;
    BrakkaLevel* level = LoadAndWait(0);
    StepFrames(2);
    // Not even a false is recorded: the follower leaves the screen alone until the level first
    // runs.
    EXPECT_TRUE(shown.empty());
    level->StartLevel();
    StepFrames(2);
    player->Die();
    StepFrames(2);
    level->PlayerRevive();
    StepFrames(2);
    level->LevelCompleted();
    StepFrames(2);
    // Starts the won level once more; a follower still at work would add a fifth entry to the four
    // from start, death, revive and win.
    level->StartLevel();
    StepFrames(2);
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false})) << "after a win it stops following";
}

// The sequencer works on the save alone.
class LevelSequencerTest : public FlowTest {};

TEST_F(LevelSequencerTest, WinsAdvanceAndWrapLossesKeepTheLevel) {
    struct Case {
        LevelInfo saved;
        int levels;
        int loaded;
        LevelInfo afterWin;
    };
    // Each row holds the save, the number of levels, the level expected to load and the save after
    // a win. Level 4 of 5 is the last and wraps to 0. Level 7 does not exist, so 0 is loaded and
    // the win leads to 1. In the last row the win also sets the second field from 3 back to 0.
    const Case cases[] = {
        {LevelInfo(0, 0, 0, 0, 0, 0), 5, 0, LevelInfo(1, 0, 1, 0, 0, 0)},
        {LevelInfo(4, 0, 9, 0, 0, 0), 5, 4, LevelInfo(0, 0, 10, 0, 0, 0)},
        {LevelInfo(7, 0, 3, 0, 0, 0), 5, 0, LevelInfo(1, 0, 4, 0, 0, 0)},
        {LevelInfo(2, 3, 2, 0, 0, 0), 5, 2, LevelInfo(3, 0, 3, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.Level);
        GameSaver::Save().LevelInfo = c.saved;
        const int runs = GameSaver::Save().RunNumber;
        // The calls follow the order of a real play. PreInitialize takes the working copy from the
        // save, BeforeLevelLoad brings its level into range and writes that back, and
        // NewLevelAchieved then advances the save alone.
        LevelSequencer::PreInitialize(1);
        EXPECT_EQ(GameSaver::Save().RunNumber, runs + 1);
        LevelSequencer::BeforeLevelLoad(c.levels);
        EXPECT_EQ(LevelSequencer::LevelInfo().Level, c.loaded);
        EXPECT_EQ(GameSaver::Save().LevelInfo.Level, c.loaded);
        LevelSequencer::NewLevelAchieved();
        EXPECT_EQ(GameSaver::Save().LevelInfo, c.afterWin);
        EXPECT_EQ(LevelSequencer::LevelInfo().Level, c.loaded) << "the working copy waits for the next start";
    }
    // What was written is what the next start reads.
    GameSaver::ForgetLoadedRecord();
    EXPECT_EQ(GameSaver::Save().LevelInfo, cases[3].afterWin);
}

TEST_F(LevelSequencerTest, CountersAtTheirCeilingStayThereInsteadOfWrapping) {
    constexpr int kTop = std::numeric_limits<int>::max();
    GameSaver::Save().RunNumber = kTop;
    // The third and fourth values are PassThrough and BonusLevelsPassed. Adding one to the largest
    // int is undefined behaviour in C++, so each counter has to be checked before it is raised.
    GameSaver::Save().LevelInfo = LevelInfo(0, 0, kTop, kTop, 0, 0);
    LevelSequencer::PreInitialize(1);
    LevelSequencer::BeforeLevelLoad(5);
    LevelSequencer::NewLevelAchieved();
    LevelSequencer::BonusLevelPassed();
    EXPECT_EQ(GameSaver::Save().RunNumber, kTop);
    EXPECT_EQ(GameSaver::Save().LevelInfo.PassThrough, kTop);
    EXPECT_EQ(GameSaver::Save().LevelInfo.BonusLevelsPassed, kTop);
    // What the next start reads: the run counter as saved, the level counters within the save's
    // sound range of levels (never wrapped below it).
    GameSaver::ForgetLoadedRecord();
    EXPECT_EQ(GameSaver::Save().RunNumber, kTop);
    EXPECT_EQ(GameSaver::Save().LevelInfo.PassThrough, SaveRanges::kMostLevels);
    EXPECT_EQ(GameSaver::Save().LevelInfo.BonusLevelsPassed, SaveRanges::kMostLevels);
}

TEST_F(LevelSequencerTest, BonusPassesCountApartAndTheLabelFollowsTheWorkingCopy) {
    GameSaver::Save().LevelInfo = LevelInfo(4, 0, 9, 2, 9, 1);
    LevelSequencer::PreInitialize(1);
    LevelSequencer::BonusLevelPassed();
    // Only the fourth value moves, from 2 to 3; the ordinary level and its PassThrough stay as
    // they were.
    EXPECT_EQ(GameSaver::Save().LevelInfo, LevelInfo(4, 0, 9, 3, 9, 1));
    // Set by hand because no call in this test tells the sequencer how many levels there are.
    // Index 4 is the last of five.
    LevelSequencer::LevelsCount = 5;
    EXPECT_TRUE(LevelSequencer::IsLastInSequence());
}

} // namespace
} // namespace Brakka::Testing
