// The lessons of a new player: the super punch lesson (its level, the wait for the stage, the
// pause), the basic lesson after the scripted stage, the shop lesson, the tap marks, and the
// flags that keep each lesson from coming back.

#include "app/GameTypes.h"
#include "combat/superpunch/SuperPunchHolder.h"
#include "combos/tutorials/BasesTutorialLogic.h"
#include "combos/tutorials/ShowUpgradeTutorialOnLevel.h"
#include "combos/tutorials/SuperPunchTutorial.h"
#include "combos/tutorials/TapHighlighter.h"
#include "fighters/input/InputHandler.h"
#include "flow/BrakkaLevel.h"
#include "flow/LevelManager.h"
#include "flow/LevelStage.h"
#include "persistence/GameSaver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "tests/support/EngineTest.h"
#include "utilities/activatable/Activatable.h"
#include "utilities/activatable/ActivationAdapters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Brakka;
using Platform::GameObject;
using Platform::Time;
using Tovel::Activation::Activatable;

// The game's types and content on a fresh save, with the clock running at its normal pace.
class TutorialsTest : public Testing::EngineTest {
protected:
    TutorialsTest() : EngineTest(BRAKKA_CONTENT_DIR) {
        RegisterGameTypes();
        GameSaver::ForgetLoadedRecord();
        InputHandler::ResetState();
        Time::SetTimeScale(1);
        Platform::Input::SetScreenSize({800, 600});
    }
    // Time scale, input state, the loaded save and the resource cache are all static. A test that
    // ends with the game paused would otherwise stop the clock for the next one.
    ~TutorialsTest() override {
        Time::SetTimeScale(1);
        InputHandler::ResetState();
        GameSaver::ForgetLoadedRecord();
        Platform::Resources::ClearCache();
    }
    // What a new start of the program reads back from the file.
    static TutorialsInfo SavedAfterRestart() {
        // Dropping the record in memory forces a fresh read, so a flag that was set but not saved
        // comes back as false. Later Save() calls in the same test work on this reloaded record.
        GameSaver::ForgetLoadedRecord();
        return GameSaver::Save().Tutorials;
    }
    static void PassThrough(int levels) {
        // The level count is saved at once, as a test may drop the record in memory later through
        // SavedAfterRestart.
        GameSaver::Save().LevelInfo.PassThrough = levels;
        GameSaver::SaveChanged();
    }
    // A gate that records what passed it.
    Activatable& Gate(const char* name, std::vector<bool>& passed) {
        auto* gate = CreateObject(name).AddComponent<Activatable>();
        // Each change is appended, so a test can check the order as well as the number: {true,
        // false} means opened once and closed once.
        gate->OnActivationChanged().AddListener([&passed](bool active) { passed.push_back(active); });
        return *gate;
    }
};

// A level of three stages, a bare super punch holder that charges in three hits, the super move
// button and the lesson's window, as the game scene has them.
class SuperPunchTutorialTest : public TutorialsTest {
protected:
    SuperPunchTutorialTest() {
        holder = CreateObject("Player").AddComponent<SuperPunchHolder>();
        // The holder begins with 12 punches to fill. The three hits come from tutorialConfig,
        // which a running lesson puts in its place, so the target count shows whether the lesson
        // took hold.
        holder->_punchConfig = Config(12);
        GameObject& levelObject = CreateObject("Level");
        level = levelObject.AddComponent<BrakkaLevel>();
        for (int i = 0; i < 3; ++i)
            level->Stages.emplace_back(
                CreateObject("Stage", &levelObject.GetTransform()).AddComponent<LevelStage>());
        manager = CreateObject("Controller").AddComponent<LevelManager>();
        manager->SetCurrentLevel(level);
        GameObject& canvas = CreateObject("Canvas");
        canvas.AddComponent<Platform::Canvas>();
        GameObject& buttonObject = CreateObject("SuperPunchButton", &canvas.GetTransform());
        buttonObject.AddComponent<Platform::UiImage>();
        button = buttonObject.AddComponent<Platform::Button>();
        // The button starts dead, so finding it interactable later means that something in the
        // lesson switched it on.
        button->SetInteractable(false);
    }

    static std::shared_ptr<SuperPunchAction> Config(int punches) {
        auto config = std::make_shared<SuperPunchAction>();
        config->_punchesCountToFill = punches;
        return config;
    }
    // The lesson as a new play of the game scene makes it (its Start runs on the next frame).
    SuperPunchTutorial& Lesson(int showOnLevel = 2) {
        GameObject& object = CreateObject("Tutorials");
        // The object is inactive while the fields are filled in, because the lesson needs its
        // holder, manager, window and button when it wakes.
        object.SetActive(false);
        lesson = object.AddComponent<SuperPunchTutorial>();
        lesson->_tutorialPunchConfig = tutorialConfig;
        lesson->_superPunchHolder = holder;
        lesson->_manager = manager;
        lesson->_tutorialWindow = &Gate("Window", window);
        lesson->_superMoveButton = button;
        lesson->_delay = 0.5f;
        lesson->_showOnLevel = showOnLevel;
        object.SetActive(true);
        StepFrames(1);
        return *lesson;
    }
    // Only the level's fields change here and no event is raised, so the lesson has to read the
    // stage's progress from the level.
    void StartStage(int index) {
        level->CurrentStageIndex = index;
        level->StageInProgress = true;
    }
    void CompleteStage(int index) {
        // The fields change before the event, so a listener already finds the level between
        // stages. After CompleteStage(0) the index is 1, though the event comes from stage 0;
        // after the last of three it is 3, one past the end.
        level->StageInProgress = false;
        level->CurrentStageIndex = index + 1;
        LevelStage* stage = level->Stages[static_cast<std::size_t>(index)].Get();
        stage->OnStageCompleted.Raise(stage);
    }
    void Charge() {
        // Adds as many hits as the current config asks for: 3 under the lesson, 12 without it. A
        // holder that is already full gets none, so a second charge needs ClearCounts first.
        while (!holder->CanBeApplied())
            holder->AddPunch();
    }

    SuperPunchHolder* holder = nullptr;
    BrakkaLevel* level = nullptr;
    LevelManager* manager = nullptr;
    Platform::Button* button = nullptr;
    SuperPunchTutorial* lesson = nullptr;
    std::shared_ptr<SuperPunchAction> tutorialConfig = Config(3);
    std::vector<bool> window;
};

TEST_F(SuperPunchTutorialTest, RunsOnlyOnItsLevelAndOnlyUntilItsWindowWasClosedOnce) {
    struct Case {
        int passThrough;
        bool closedBefore;
        bool runs;
        bool doneAfter; // a level past the lesson's counts it as given: the button is not locked
    };
    // In order: a level too early, the lesson's own level, a level too late, and the right level
    // with the window closed in an earlier play.
    for (const Case& c : {Case{1, false, false, false}, Case{2, false, true, true},
                          Case{3, false, false, true}, Case{2, true, false, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "PassThrough " << c.passThrough << (c.closedBefore ? ", closed" : ""));
        // Set before PassThrough, whose save then writes the flag together with the level count.
        GameSaver::Save().Tutorials.SuperPunchTutorialComplete = c.closedBefore;
        PassThrough(c.passThrough);
        // The holder serves all four cases. Without this reset, the case that runs would leave its
        // config of 3 and a full charge to the next one.
        holder->_punchConfig = Config(12);
        holder->ClearCounts();
        window.clear();
        Lesson(2);
        EXPECT_EQ(holder->TargetPunchesCount(), c.runs ? 3 : 12) << "the lesson's own super punch";
        StartStage(0);
        Charge();
        CompleteStage(0);
        StepSeconds(0.6f);
        EXPECT_EQ(window, c.runs ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_EQ(Time::TimeScale(), c.runs ? 0.0f : 1.0f);
        // Called in the cases where no window opened too. There it must leave the clock at 1, and
        // on level 1 it must not mark the lesson as given.
        lesson->CloseWindow();
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        EXPECT_EQ(SavedAfterRestart().SuperPunchTutorialComplete, c.doneAfter);
        // The next case makes a new lesson on the same holder and stages, so the old one has to go
        // first or both would react.
        GetWorld().DestroyImmediate(lesson->GetGameObject());
    }
}

TEST_F(SuperPunchTutorialTest, AChargeInTheFirstOfThreeStagesWaitsForTheStageThenPausesTheGame) {
    PassThrough(2);
    Lesson(2);
    StartStage(0);
    Charge();
    EXPECT_FALSE(button->IsInteractable()) << "dead until the stage is over";
    // Four times the delay, which shows that the lesson is waiting for the end of the stage and
    // not just for time to pass.
    StepSeconds(2.0f);
    EXPECT_TRUE(window.empty());
    EXPECT_FALSE(button->IsInteractable());

    Time::SetTimeScale(0.5f); // a slow motion running as the stage ends is given back afterwards
    CompleteStage(0);
    // 0.4 s is still short of the delay and the 0.15 s below brings it to 0.55 s. At time scale
    // 0.5 the game clock would only have reached 0.275 s, so the delay must run on real time.
    StepSeconds(0.4f);
    EXPECT_TRUE(window.empty()) << "_delay is 0.5 real seconds";
    EXPECT_FALSE(lesson->IsWindowOpen());
    StepSeconds(0.15f);
    ASSERT_EQ(window, std::vector<bool>{true});
    EXPECT_TRUE(lesson->IsWindowOpen());
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "the game stands still";
    EXPECT_TRUE(button->IsInteractable()) << "the window points at a button that works";
    // StepSeconds keeps stepping frames under a time scale of 0, but the game clock must not move.
    const double gameTime = Time::GameTime();
    StepSeconds(1.0f);
    EXPECT_EQ(Time::GameTime(), gameTime);
    // Opening the window is not enough to count the lesson as given; the flag waits for the close.
    EXPECT_FALSE(GameSaver::Save().Tutorials.SuperPunchTutorialComplete);

    lesson->CloseWindow();
    EXPECT_EQ(window, (std::vector<bool>{true, false}));
    // The scale from before the pause comes back, 0.5 and not a fixed 1.
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_FALSE(lesson->IsWindowOpen());
    lesson->CloseWindow();
    EXPECT_EQ(window.size(), 2u) << "a second close does nothing";
    EXPECT_TRUE(SavedAfterRestart().SuperPunchTutorialComplete);

    // Later stages, and later charges, bring nothing more.
    StartStage(1);
    // The holder may still be full, and Charge would then add no punch and prove nothing about
    // later charges.
    holder->ClearCounts();
    Charge();
    CompleteStage(1);
    StepSeconds(1.0f);
    EXPECT_EQ(window.size(), 2u);
}

TEST_F(SuperPunchTutorialTest, AChargeBetweenStagesOpensTheWindowWithoutWaitingForOne) {
    PassThrough(2);
    Lesson(2);
    StartStage(0);
    // Completing the stage first leaves StageInProgress false when the charge comes, so there is
    // no stage end to wait for and only the delay remains.
    CompleteStage(0); // walking to the next stage
    Charge();
    EXPECT_FALSE(button->IsInteractable());
    StepSeconds(0.6f);
    EXPECT_EQ(window, std::vector<bool>{true});
}

TEST_F(SuperPunchTutorialTest, AChargeInTheLastStageOfAWonLevelLeavesTheFinishScreenRunning) {
    PassThrough(2);
    Lesson(2);
    StartStage(2);
    Charge();
    // Set before the stage's event is raised, so the lesson finds the level already won when it
    // hears that the stage is over.
    level->IsFinished = true; // the last stage's end wins the level
    CompleteStage(2);
    StepSeconds(0.6f);
    EXPECT_TRUE(window.empty());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // Although no window opens, the button must be released, or the player could not use the super
    // move from then on.
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_TRUE(SavedAfterRestart().SuperPunchTutorialComplete) << "the level will not come again";
}

TEST_F(SuperPunchTutorialTest, AReloadUnderTheOpenWindowGivesTheClockBack) {
    PassThrough(2);
    Lesson(2);
    StartStage(0);
    Charge();
    CompleteStage(0);
    StepSeconds(0.6f);
    ASSERT_EQ(Time::TimeScale(), 0.0f);
    // Destroying the lesson is the only way out here, as nobody calls CloseWindow. The lesson has
    // to restore the clock as it goes, and the flag stays unset.
    GetWorld().DestroyImmediate(lesson->GetGameObject());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(SavedAfterRestart().SuperPunchTutorialComplete) << "never answered: shown again";
}

TEST_F(TutorialsTest, TheBasicLessonFollowsTheScriptedStageOnceAndPausesTheGame) {
    GameObject& stageObject = CreateObject("Stage1");
    LevelStage* stage = stageObject.AddComponent<LevelStage>();
    GameObject& object = CreateObject("BasicTutorial");
    object.SetActive(false);
    auto* logic = object.AddComponent<BasesTutorialLogic>();
    // The stage is assigned while the object is inactive, so the lesson knows what to listen to
    // once it is switched on.
    logic->_scenarioStage = stage;
    int shown = 0;
    logic->OnTutorialStart.AddListener([&] { ++shown; });
    object.SetActive(true);

    stage->OnStageCompleted.Raise(stage);
    EXPECT_EQ(shown, 1);
    logic->PauseGame(true);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Completing and unpausing are separate calls: the first sets the saved flag, the second gives
    // the clock back.
    logic->CompleteTutorial();
    logic->PauseGame(false);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(SavedAfterRestart().BaseTutorialCompleted);

    stage->OnStageCompleted.Raise(stage);
    EXPECT_EQ(shown, 1) << "a save with the flag set never sees it again";

    // A level unloaded under the paused lesson leaves the next play running.
    logic->PauseGame(true);
    GetWorld().DestroyImmediate(object);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // The stage outlives the lesson, so a listener left behind would be called here on a destroyed
    // component.
    stage->OnStageCompleted.Raise(stage); // and it listens no longer
}

TEST_F(TutorialsTest, TheShopLessonShowsOnItsLevelUntilAnUpgradeIsBought) {
    GameObject& object = CreateObject("UpgradeTutorial");
    object.SetActive(false);
    auto* timer = object.AddComponent<Tovel::Activation::ActivationTimer>();
    // The timer passes true to its listeners 0.3 s after it is started. The lesson's part is to
    // decide, when its object is switched on, whether to start it.
    timer->_setActive = true;
    timer->_delay = 0.3f;
    std::vector<bool> shown;
    timer->ChangeActiveStateOnTimeEnd.AddListener([&](bool active) { shown.push_back(active); });
    auto* lesson = object.AddComponent<ShowUpgradeTutorialOnLevel>();
    lesson->_levelNumber = 2;
    lesson->_target = timer;
    struct Case {
        int passThrough;
        bool shows;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.passThrough);
        shown.clear();
        PassThrough(c.passThrough);
        object.SetActive(true); // the start screen shows
        // 0.4 s is past the timer's 0.3 s, so an empty list means that the timer was not started.
        StepSeconds(0.4f);
        EXPECT_EQ(shown, c.shows ? std::vector<bool>{true} : std::vector<bool>{});
        object.SetActive(false);
    }
    // Back on the lesson's own level, so that only the saved flag can keep it from showing.
    PassThrough(2);
    lesson->TutorialCompleted();
    EXPECT_TRUE(SavedAfterRestart().UpgradeTutorialComplete);
    shown.clear();
    object.SetActive(true);
    StepSeconds(0.4f);
    EXPECT_TRUE(shown.empty()) << "bought once: never again";
}

// The tap marks of the game's content on the touch area of an 800 x 600 screen.
class TapMarksTest : public TutorialsTest {
protected:
    TapMarksTest() {
        GameObject& canvas = CreateObject("Screens");
        // With a constant pixel size one canvas unit is one screen pixel, so the tests can compare
        // a mark's position with the tap's coordinates directly.
        canvas.AddComponent<Platform::Canvas>()->SetScaleMode(Platform::CanvasScaleMode::ConstantPixelSize);
        GameObject& touch = CreateObject("Touch", &canvas.GetTransform());
        auto* rect = touch.AddComponent<Platform::RectTransform>();
        // Anchors at opposite corners and a size delta of zero stretch the touch area over the
        // whole canvas.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        touch.AddComponent<Platform::UiImage>()->SetColor({0, 0, 0, 0});
        touch.AddComponent<InputHandler>();
        GameObject& marks = CreateObject("TapMarks", &canvas.GetTransform());
        marks.SetActive(false);
        highlighter = marks.AddComponent<TapHighlighter>();
        highlighter->_tapTemplate = Platform::Resources::Load<Platform::Template>("TapMark");
        marks.SetActive(true);
        StepFrames(1);
    }
    // The marks on screen: spent copies stay below, switched off, for the next taps.
    int Children() const {
        int shown = 0;
        const Platform::Transform& marks = highlighter->GetTransform();
        // Counting only active children matters because spent copies are kept for reuse, so
        // ChildCount alone would not fall back to 0.
        for (int i = 0; i < marks.ChildCount(); ++i)
            shown += marks.GetChild(i)->GetGameObject().IsActiveSelf() ? 1 : 0;
        return shown;
    }

    TapHighlighter* highlighter = nullptr;
};

TEST_F(TapMarksTest, AMarkGrowsAndFadesWhereThePressWentDown) {
    ASSERT_TRUE(highlighter->_tapTemplate);
    Tap({600, 150});
    ASSERT_EQ(Children(), 1);
    // The pointer stays good for the second half of the test, since the copy is switched off and
    // reused rather than destroyed.
    Platform::Transform* mark = highlighter->GetTransform().GetChild(0);
    EXPECT_NEAR(mark->GetPosition().x, 600, 0.5f);
    EXPECT_NEAR(mark->GetPosition().y, 150, 0.5f);
    const float scaleAtFirst = mark->GetLocalScale().x;
    const auto* image = mark->GetGameObject().GetComponent<Platform::UiImage>();
    const float alphaAtFirst = image->GetColor().a;
    Time::SetTimeScale(0); // a mark over a paused game moves on all the same
    StepSeconds(0.3f);
    EXPECT_GT(mark->GetLocalScale().x, scaleAtFirst + 0.3f);
    EXPECT_LT(image->GetColor().a, alphaAtFirst - 0.3f);
    // Together with the 0.3 s above this makes 1.1 s, just past a mark's one second, still with
    // the clock at 0.
    StepSeconds(0.8f);
    EXPECT_EQ(Children(), 0) << "each copy is taken off a second after its tap";

    // The next tap reuses the spent copy, placed where it went down and started afresh.
    Tap({200, 400});
    ASSERT_EQ(Children(), 1);
    EXPECT_EQ(highlighter->GetTransform().ChildCount(), 1) << "no second copy built";
    EXPECT_NEAR(mark->GetPosition().x, 200, 0.5f);
    EXPECT_NEAR(mark->GetPosition().y, 400, 0.5f);
    // The tolerance leaves room for the little that a mark grows and fades in the frames of the
    // tap itself.
    EXPECT_NEAR(mark->GetLocalScale().x, scaleAtFirst, 0.05f);
    EXPECT_NEAR(image->GetColor().a, alphaAtFirst, 0.05f);
}

TEST_F(TapMarksTest, TenTapsInOneSecondLeaveAtMostTheLastSecondsMarks) {
    std::vector<double> tapTimes;
    // Works out the upper limit from the recorded times: a tap counts while its age is below
    // kMarkLifetime. Real time is used, as the marks ignore the time scale.
    const auto marksOfTheLastSecond = [&] {
        const double now = Time::RealtimeSinceStartup();
        int count = 0;
        for (double t : tapTimes)
            count += now - t < TapHighlighter::kMarkLifetime ? 1 : 0;
        return count;
    };
    for (int i = 0; i < 10; ++i) {
        // The taps run from x = 100 to x = 640, all inside the 800 pixel screen.
        Tap({100.0f + 60.0f * static_cast<float>(i), 300});
        tapTimes.push_back(Time::RealtimeSinceStartup());
        StepFrames(4); // a tap every tenth of a second
        EXPECT_LE(Children(), marksOfTheLastSecond());
        EXPECT_EQ(Children(), highlighter->MarkCount());
    }
    StepSeconds(0.5f);
    EXPECT_LE(Children(), marksOfTheLastSecond());
    EXPECT_GT(Children(), 0) << "the latest taps still show";
    // 1.1 s after the last tap, so even the newest mark has passed its lifetime.
    StepSeconds(0.6f);
    EXPECT_EQ(Children(), 0);
    EXPECT_EQ(highlighter->MarkCount(), 0);
}

} // namespace
