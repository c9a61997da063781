/*
 * Checks the components that start other executables, and those that react when an easing starts
 * or ends. Targets are either a Counting, which notes direction and game time, or a Recorder,
 * which runs a real easing. Many tests build an object inactive, set its fields and then activate
 * it, because activation itself can fire the trigger. Frames are stepped afterwards, and the
 * recorded runs are compared in number, order and direction.
 */
#include "easing/EaseFloat.h"
#include "easing/EasingFinishedDispatcher.h"
#include "easing/EnableObjectByEasing.h"
#include "easing/ExecuteAll.h"
#include "easing/ExecuteLooped.h"
#include "easing/ExecuteOnEnable.h"
#include "easing/ExecuteScripts.h"
#include "platform/core/Time.h"
#include "tests/easing/Recorder.h"
#include "tests/support/EngineTest.h"

using namespace Tovel::EasingUtils;
using EasingTests::Recorder;

namespace {

// Replaces the run by a note of when and which way, so a trigger can be tested without any easing.
// The two lists grow together and share their indices.
class Counting : public Executable {
public:
    std::vector<bool> runs;
    std::vector<double> times;
    void Execute(bool straight) override {
        runs.push_back(straight);
        times.push_back(Platform::Time::GameTime());
    }
};

class TriggersTest : public Testing::EngineTest {
protected:
    // An object that is built inactive, so fields can be set before the components wake.
    Platform::GameObject& Dormant(const char* name) {
        auto& object = CreateObject(name);
        // Must happen before a test adds components; on an active object a trigger could act
        // before its options are set.
        object.SetActive(false);
        return object;
    }
};

TEST_F(TriggersTest, ExecuteOnEnableRunsStraightOnEnableAndReverseOnDisableOnly) {
    auto& object = Dormant("Panel");
    auto& easing = *object.AddComponent<Recorder>();
    // A component accepts only straight requests by default, so without this the reverse run on
    // disable would be refused.
    easing.executableSettings.mode = Executable::Mode::StraightAndReverse;
    auto& trigger = *object.AddComponent<ExecuteOnEnable>();
    object.SetActive(true);
    EXPECT_EQ(easing.Count("starting straight"), 1);

    trigger.SetEnabled(false);
    EXPECT_EQ(easing.Count("starting reverse"), 1);
    trigger.SetEnabled(true);
    EXPECT_EQ(easing.Count("starting straight"), 2);

    // The component's own enabled flag stays set here, and the unchanged count shows that the
    // trigger tells the two cases apart.
    object.SetActive(false); // hiding the whole object is not a disable of the trigger
    EXPECT_EQ(easing.Count("starting reverse"), 1);
}

TEST_F(TriggersTest, EnableActionOptionsSkipTheFirstEnableOrRepeats) {
    {
        auto& object = Dormant("Late");
        auto& target = *object.AddComponent<Counting>();
        target.executableSettings.mode = Executable::Mode::StraightAndReverse;
        auto& trigger = *object.AddComponent<ExecuteOnEnable>();
        trigger.ExecuteBeforeStart(false);
        object.SetActive(true);
        EXPECT_TRUE(target.runs.empty()) << "the enable before Start does not count";
        // Gives the trigger a frame in which to pass its Start, after which enables count.
        StepFrames(1);
        trigger.SetEnabled(false);
        trigger.SetEnabled(true);
        EXPECT_EQ(target.runs, (std::vector<bool>{false, true}));
    }
    {
        auto& object = Dormant("Once");
        auto& target = *object.AddComponent<Counting>();
        target.executableSettings.mode = Executable::Mode::StraightAndReverse;
        auto& trigger = *object.AddComponent<ExecuteOnEnable>();
        trigger.PlayOnce(true);
        object.SetActive(true);
        for (int i = 0; i < 2; ++i) {
            trigger.SetEnabled(false);
            trigger.SetEnabled(true);
        }
        // Three enables and two disables lead to one run each way, so the once-only option counts
        // the directions separately.
        EXPECT_EQ(target.runs, (std::vector<bool>{true, false}));
    }
}

TEST_F(TriggersTest, ExecuteLoopedRunsOncePerPeriodAtItsStartOrEnd) {
    for (bool atStart : {true, false}) {
        auto& object = Dormant("Loop");
        auto& target = *object.AddComponent<Counting>();
        auto& loop = *object.AddComponent<ExecuteLooped>();
        loop.Executable(&target);
        loop.LoopTime(2);
        loop.ExecuteInLoopStart(atStart);
        // Taken before activation, because a run at the start of the loop can already happen
        // inside SetActive.
        const double begin = Platform::Time::GameTime();
        object.SetActive(true);
        // Covers three periods of 2 seconds with half a second to spare for late frames, but does
        // not reach the run due at 8.
        StepSeconds(6.5f);
        const std::vector<double> expected =
            atStart ? std::vector<double>{0, 2, 4, 6} : std::vector<double>{2, 4, 6};
        ASSERT_EQ(target.times.size(), expected.size()) << "at start: " << atStart;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // Each period ends on the first frame past it, so it runs a frame long at most.
            EXPECT_NEAR(target.times[i] - begin, expected[i], (i + 1) * kFrame + 1e-4) << i;
        }
        for (bool straight : target.runs)
            EXPECT_TRUE(straight);
        // Without this the first loop would go on stepping beside the second one.
        object.SetActive(false); // ends the loop
    }
}

TEST_F(TriggersTest, ExecuteAllAndExecuteScriptsBypassTheTargetsFilters) {
    auto& object = CreateObject("All");
    auto& a = *object.AddComponent<Counting>(); // mode Straight
    auto& b = *object.AddComponent<Counting>();
    auto& all = *object.AddComponent<ExecuteAll>();
    auto& late = *object.AddComponent<Counting>(); // after ExecuteAll collected its list
    all.Execute(false);
    // The target's mode would refuse reverse in TryExecute, so this run shows that Execute was
    // called directly.
    EXPECT_EQ(a.runs, (std::vector<bool>{false}));
    EXPECT_EQ(b.runs, (std::vector<bool>{false}));
    EXPECT_TRUE(late.runs.empty());

    // ExecuteAll collected this target earlier and is not told about the removal. The reference b
    // must not be used after this line.
    GetWorld().DestroyImmediate(b);
    all.Execute(true); // a destroyed target is skipped
    EXPECT_EQ(a.runs.size(), 2u);

    auto& scripts = *CreateObject("Button").AddComponent<ExecuteScripts>();
    // The null entry stands for an unassigned slot and must be passed over.
    scripts.executables = {&a, nullptr};
    scripts.Execute(false);
    EXPECT_EQ(a.runs.back(), false);
}

TEST_F(TriggersTest, FinishedDispatcherReportsEachFinishedRunOfEitherEasing) {
    auto& object = CreateObject("Two");
    auto& first = *object.AddComponent<EaseFloat>();
    auto& second = *object.AddComponent<EaseFloat>();
    // Half a second of stepping is then ample for a run to finish.
    first.settings.time = second.settings.time = 0.1f;
    auto& dispatcher = *object.AddComponent<EasingFinishedDispatcher>();
    std::vector<EasingExecutable*> finished;
    dispatcher.onEasingFinished.AddListener([&](EasingExecutable* e) { finished.push_back(e); });

    first.Execute(true);
    // Both have the same duration, so the one started first is expected to finish first.
    second.Execute(false);
    StepSeconds(0.5f);
    first.Execute(true);
    StepSeconds(0.5f);
    EXPECT_EQ(finished, (std::vector<EasingExecutable*>{&first, &second, &first}));

    // The easing outlives the dispatcher here, so a subscription left behind would be called on a
    // destroyed component.
    GetWorld().DestroyImmediate(dispatcher);
    first.Execute(true);
    StepSeconds(0.5f);
    EXPECT_EQ(finished.size(), 3u) << "unsubscribed when destroyed";
}

TEST_F(TriggersTest, EnableObjectByEasingShowsBeforeStraightAndHidesAfterReverse) {
    auto& parent = CreateObject("Screen");
    auto& popup = CreateObject("Popup", &parent.GetTransform());
    auto& easing = *popup.AddComponent<Recorder>();
    easing.executableSettings.mode = Executable::Mode::StraightAndReverse;
    easing.settings.time = 0.1f;
    popup.AddComponent<EnableObjectByEasing>();
    // Hidden only after both components are in place, so the next request starts from an inactive
    // object that has to be shown first.
    popup.SetActive(false);

    // An easing on an inactive object would stop after its before-start event. That event is
    // therefore the moment at which the popup has to be activated.
    easing.TryExecute(true);
    EXPECT_TRUE(popup.IsActiveInHierarchy());
    EXPECT_TRUE(easing.IsRunning()) << "the run starts in the same call";
    EXPECT_EQ(easing.Count("starting straight"), 1);

    StepSeconds(0.5f);
    EXPECT_TRUE(popup.IsActiveSelf()) << "a straight run leaves it shown";
    easing.TryExecute(false);
    // The popup may be hidden only once the reverse run is over: hiding it earlier would stop the
    // easing, and the completion counted below would be missing.
    StepSeconds(0.5f);
    EXPECT_FALSE(popup.IsActiveSelf());
    EXPECT_EQ(easing.Count("done reverse"), 1);
}

TEST_F(TriggersTest, EnableObjectByEasingIgnoresAChildsEasing) {
    auto& holder = CreateObject("Holder");
    auto& child = CreateObject("Child", &holder.GetTransform());
    auto& easing = *child.AddComponent<Recorder>();
    easing.executableSettings.mode = Executable::Mode::StraightAndReverse;
    easing.settings.time = 0.1f;
    holder.AddComponent<EnableObjectByEasing>();
    // Were the holder to listen to its children, the end of this reverse run would hide it.
    easing.TryExecute(false);
    StepSeconds(0.5f);
    EXPECT_TRUE(holder.IsActiveSelf());
}

} // namespace
