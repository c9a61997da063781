/*
 * Checks components that turn progress and results into activation: rules on the number of levels
 * won, a choice between a win and a lose target, and events for a finished or failed level. Most
 * targets are gates that record what reached them, so both the value and the number of calls can
 * be compared. The rules read static state, namely the saved level count, the bonus flag and the
 * last result, which has to be set before a component is enabled or asked. The last test plays a
 * loaded level through failure, revival and victory to show that its events do not repeat.
 */
#include "FlowFixture.h"

#include "flow/LevelConditionals.h"
#include "utilities/activatable/Activatable.h"

namespace Brakka::Testing {
namespace {

using Tovel::Activation::Activatable;

class ConditionalsTest : public FlowTest {
protected:
    // A gate that records what reached it.
    Activatable* Gate(const std::string& name, std::vector<bool>& calls) {
        auto* gate = CreateObject(name).AddComponent<Activatable>();
        gate->OnActivationChanged().AddListener([&calls](bool v) { calls.push_back(v); });
        return gate;
    }
    // Returns a component on a switched-off object, so the caller can fill in its fields before
    // enabling it applies its rule.
    template <class T> T* Inactive(const std::string& name) {
        Platform::GameObject& object = CreateObject(name);
        object.SetActive(false);
        return object.AddComponent<T>();
    }
};

TEST_F(ConditionalsTest, LevelCountRulesFollowTheWonLevelsOrTheBonusChoice) {
    struct Case {
        int passed;
        bool bonus;
        bool after; // what the "after" components show; the "before" one shows the opposite
        bool before;
    };
    // The limit is 3 and counts as reached: three levels won satisfy "after", two satisfy
    // "before". In a bonus level both show false, even with five levels won.
    const Case cases[] = {{3, false, true, false}, {2, false, false, true}, {5, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passed);
        GameSaver::Save().LevelInfo.PassThrough = c.passed;
        BonusLvlManager::BonusLvlActivated = c.bonus;
        std::vector<bool> afterCalls, beforeCalls;
        auto* after = Inactive<ActivateAfterLevelsPassed>("After");
        after->_activatable = Gate("AfterTarget", afterCalls);
        after->_levelsPassedCount = 3;
        auto* before = Inactive<ActivateBeforeLevelsPassed>("Before");
        before->_activatable = Gate("BeforeTarget", beforeCalls);
        before->_levelsPassedCount = 3;
        auto* shown = CreateObject("Shown").AddComponent<ShowAfterLevelsPassed>();
        shown->_levelsPassedCount = 3;

        after->GetGameObject().SetActive(true); // enabled: applies its rule
        before->GetGameObject().SetActive(true);
        shown->CheckNeedToShow(true);
        EXPECT_EQ(afterCalls, (std::vector<bool>{c.after}));
        EXPECT_EQ(beforeCalls, (std::vector<bool>{c.before}));
        EXPECT_EQ(shown->GetGameObject().IsActiveSelf(), c.after);

        // False stands for an inactive parent. The "after" rule then makes no call, while the
        // "before" rule below makes its second.
        after->CheckNeedToShow(false);
        EXPECT_EQ(afterCalls.size(), 1u) << "an inactive parent changes nothing";
        before->CheckNeedToShow(false);
        EXPECT_EQ(beforeCalls.size(), 2u) << "this one applies its rule regardless";
        // Puts the object in the state its rule would not choose, so that a rule applied by
        // mistake would flip it back and be noticed.
        shown->GetGameObject().SetActive(!c.after);
        shown->CheckNeedToShow(false);
        EXPECT_EQ(shown->GetGameObject().IsActiveSelf(), !c.after);
        for (const char* name : {"After", "AfterTarget", "Before", "BeforeTarget", "Shown"}) {
            // Repeats until no object of that name is left. The gates refer to this round's
            // vectors and the next round looks up the same names, so nothing may be carried over.
            for (Platform::GameObject* o = GetWorld().Find(name); o; o = GetWorld().Find(name)) {
                GetWorld().DestroyImmediate(*o);
            }
        }
    }
}

TEST_F(ConditionalsTest, TheWinConditionalPicksOneSideByTheLastResult) {
    std::vector<bool> win, lose;
    auto* conditional = CreateObject("Conditional").AddComponent<PlayerWinConditional>();
    conditional->_onWin = Gate("Win", win);
    conditional->_onLose = Gate("Lose", lose);
    GameController::HasPlayerWon = false;
    // The result only picks the target; the value is handed on as it is, so the lose gate receives
    // false here and not true.
    conditional->SetActive(false);
    EXPECT_EQ(lose, (std::vector<bool>{false}));
    EXPECT_TRUE(win.empty());
    GameController::HasPlayerWon = true;
    conditional->SetActive(true);
    EXPECT_EQ(win, (std::vector<bool>{true}));
    // With its target removed, the losing side does nothing, and the gate used before still has
    // its single call.
    conditional->_onLose = nullptr;
    GameController::HasPlayerWon = false;
    conditional->SetActive(true); // nothing to pass to, nothing happens
    EXPECT_EQ(lose.size(), 1u);
}

TEST_F(ConditionalsTest, WinAndFailEventsFireOncePerLoadAcrossARevive) {
    Platform::SceneManager::LoadSceneNow("Game", Platform::LoadSceneMode::Single);
    // Switched off so that the test itself decides when the level is loaded and started.
    Find<GameController>("Controller")->SetEnabled(false);
    auto* manager = Find<LevelManager>("Controller");
    manager->LevelConfig()->SetPlayerUnit(Find<TestPlayer>("Player"));
    Platform::GameObject& watchers = CreateObject("Watchers");
    auto* onWin = watchers.AddComponent<OnLevelWinEvent>();
    auto* onFail = watchers.AddComponent<OnLevelFailEvent>();
    onWin->_levelManager = manager;
    onFail->_levelManager = manager;
    int wins = 0, fails = 0;
    onWin->OnLevelFinished.AddListener([&] { ++wins; });
    onFail->OnlevelFailed.AddListener([&] { ++fails; });

    std::vector<bool> afterStage;
    auto* activator = CreateObject("AfterStageHost").AddComponent<Activatable>();
    activator->OnActivationChanged().AddListener([&](bool v) { afterStage.push_back(v); });

    manager->LoadLevel(0);
    // The level becomes available some frames after the request, so its stages cannot be used
    // before this wait.
    ASSERT_TRUE(StepUntil([&] { return manager->Level() != nullptr; }));
    BrakkaLevel* level = manager->Level();
    Platform::GameObject& stageWatcher = CreateObject("StageWatcher");
    // Built only now, because its trigger is a stage of the loaded level, and kept off until that
    // trigger and the gate are set.
    stageWatcher.SetActive(false);
    auto* afterStageComponent = stageWatcher.AddComponent<ActivateAfterStage>();
    afterStageComponent->_stageTrigger = level->Stages[0];
    afterStageComponent->_objectToActivate = activator;
    stageWatcher.SetActive(true);

    level->StartLevel();
    Find<TestPlayer>("Player")->Die();
    // The events are given two frames to arrive before they are counted.
    StepFrames(2);
    EXPECT_EQ(fails, 1);
    // Reviving lets the level go on but does not rearm the fail event, so the second death leaves
    // the count at 1.
    level->PlayerRevive();
    StepFrames(2);
    Find<TestPlayer>("Player")->Die();
    StepFrames(2);
    EXPECT_EQ(fails, 1) << "a failure after a revive does not fire again";
    EXPECT_EQ(wins, 0);
    level->PlayerRevive();
    // Finishing this stage wins the level, even after two failures, and also opens the gate that
    // waits for the stage.
    level->Stages[0]->FinishStage();
    StepFrames(2);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(afterStage, (std::vector<bool>{true}));
    // Reports the win a second time within the same load; the event has already fired, so the
    // count stays at 1.
    level->LevelCompleted();
    StepFrames(2);
    EXPECT_EQ(wins, 1) << "at most once per load";
}

} // namespace
} // namespace Brakka::Testing
