/*
 * Checks when coroutine routines resume, how they end and when they let go of what they hold, and
 * also how an event copes with subscribers that change during a raise. A host component starts
 * each routine; on an active object the first part runs at once inside StartRoutine, and stepping
 * frames drives the rest. Counters and logs passed by pointer record how far a routine got, so
 * they must stay alive for as long as it can still resume.
 */
#include "platform/core/ContentError.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineTest.h"

#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Platform;

namespace {

// Adds nothing to Component; the tests need an owner to start routines on and to disable or
// deactivate.
class Host : public Component {};

// A count of 1 means started and still waiting or stopped there; 2 means the wait ended and the
// routine ran to its end.
Routine Mark(int* counter, Wait wait) {
    ++*counter; // the first part runs inside StartRoutine
    co_await wait;
    ++*counter;
}

class RoutineTest : public Testing::EngineTest {
protected:
    // Members are initialised after the base class, so the fixture behind CreateObject is already
    // built at this point.
    Host& host = *CreateObject("Host").AddComponent<Host>();
    // Frames until the routine's second part ran, or -1 within the limit.
    int FramesUntilDone(Wait wait, int limit = 400) {
        int counter = 0;
        // The routine keeps the address of a local. After a result of -1 it may still be waiting,
        // so a test must not step further frames after that.
        host.StartRoutine(Mark(&counter, std::move(wait)));
        EXPECT_EQ(counter, 1);
        // Counted from 1, so a routine that resumes during the first stepped frame gives 1.
        for (int frame = 1; frame <= limit; ++frame) {
            StepFrames(1);
            if (counter == 2) return frame;
        }
        return -1;
    }
};

struct WaitCase {
    // Selects the wait in the test body and becomes part of the generated test name, so it must
    // match one of the strings compared there.
    const char* name;
    float timeScale;
    int frames; // -1: never within the limit
};

// GoogleTest finds this overload by the parameter's type and uses it to print a case readably.
void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.name << " at time scale " << c.timeScale;
}

class WaitKinds : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitKinds, ResumeOnTheExpectedFrame) {
    const WaitCase c = GetParam();
    Time::SetTimeScale(c.timeScale);
    const std::string name = c.name;
    // Stays 0 when no name matches. No case expects 0, so a misspelt name fails instead of passing
    // unnoticed.
    int frames = 0;
    if (name == "next frame") frames = FramesUntilDone(Wait::NextFrame());
    if (name == "1 game second") frames = FramesUntilDone(Wait::Seconds(1));
    if (name == "1 real second") frames = FramesUntilDone(Wait::RealSeconds(1));
    if (name == "end of frame") frames = FramesUntilDone(Wait::EndOfFrame());
    if (name == "until") {
        // The predicate is asked once a frame, so turning true on the third poll means frame 3,
        // even with game time standing still.
        int polls = 0;
        frames = FramesUntilDone(Wait::Until([&] { return ++polls == 3; }));
    }
    EXPECT_EQ(frames, c.frames) << name << " at time scale " << c.timeScale;
}

// Game seconds stretch with the scale: one second at 0.5 takes 60 / 0.5 = 120 frames, and at 0 it
// never ends, which gives -1 after the limit of 400. Real seconds take 60 frames at all three
// scales, and waiting for the next frame or a predicate ignores the scale too.
INSTANTIATE_TEST_SUITE_P(Scales, WaitKinds,
                         ::testing::Values(WaitCase{"next frame", 1, 1}, WaitCase{"next frame", 0, 1},
                                           WaitCase{"1 game second", 1, 60},
                                           WaitCase{"1 game second", 0.5f, 120},
                                           WaitCase{"1 game second", 0, -1}, WaitCase{"1 real second", 1, 60},
                                           WaitCase{"1 real second", 0.5f, 60},
                                           WaitCase{"1 real second", 0, 60}, WaitCase{"end of frame", 1, 1},
                                           WaitCase{"until", 1, 3}, WaitCase{"until", 0, 3}),
                         [](const ::testing::TestParamInfo<WaitCase>& info) {
                             // Names must be unique, and the same wait appears at several scales,
                             // so the scale is added as a whole percentage: "1 game second" at 0.5
                             // becomes 1_game_second_at_scale_50.
                             std::string name = std::string(info.param.name) + "_at_scale_" +
                                                std::to_string(static_cast<int>(info.param.timeScale * 100));
                             for (char& c : name) {
                                 // GoogleTest allows only letters, digits and underscores here.
                                 // The cast is needed because isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

// Counts before it throws, so a caller can tell a routine that failed once from one that was
// resumed again after failing.
Routine FailAfterAFrame(bool content, int* resumed) {
    co_await Wait::NextFrame();
    ++*resumed;
    if (content) throw ContentError("assets/Late.json", "Late", "_field", "loaded late and wrong");
    throw std::runtime_error("an ordinary failure");
}

TEST_F(RoutineTest, ContentErrorsLeaveTheFrameWhileOtherFailuresAreLogged) {
    int resumed = 0;
    host.StartRoutine(FailAfterAFrame(false, &resumed));
    // The failure comes in the first frame; the second would show a routine that was wrongly
    // resumed once more.
    StepFrames(2);
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(Log().Contains("an ordinary failure", LogLevel::Error));

    // Bad content found after start-up stops the program as it would at start-up.
    host.StartRoutine(FailAfterAFrame(true, &resumed));
    EXPECT_THROW(StepFrames(2), ContentError);
    EXPECT_EQ(resumed, 2);
    StepFrames(2); // the failed routine is over and does not throw again
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedButNotWhenDisabled) {
    int disabledCounter = 0;
    // A tenth of a second is about 6 frames, so stepping 10 leaves room for the second part to
    // run.
    host.StartRoutine(Mark(&disabledCounter, Wait::Seconds(0.1f)));
    host.SetEnabled(false);
    StepFrames(10);
    EXPECT_EQ(disabledCounter, 2) << "a disabled component keeps its routines";

    host.SetEnabled(true);
    int deactivatedCounter = 0;
    host.StartRoutine(Mark(&deactivatedCounter, Wait::Seconds(0.1f)));
    // Off and on again with no frame between: deactivating has to stop the routine at once, and
    // activating must not bring it back, so the count stays at 1.
    host.GetGameObject().SetActive(false);
    host.GetGameObject().SetActive(true);
    StepFrames(10);
    EXPECT_EQ(deactivatedCounter, 1);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectRunsNothing) {
    host.GetGameObject().SetActive(false);
    int counter = 0;
    // Not even the part before the first co_await runs, and the handle comes back already done.
    RoutineHandle handle = host.StartRoutine(Mark(&counter, Wait::NextFrame()));
    EXPECT_EQ(counter, 0);
    EXPECT_TRUE(handle.IsDone());
}

Routine Outer(Component* owner, std::vector<std::string>* log) {
    log->push_back("outer start");
    // The lambda captures nothing and takes the log as a parameter. Parameters are copied into the
    // coroutine's frame, while captures stay in the lambda object and would depend on how long
    // that lives.
    co_await owner->StartRoutine([](std::vector<std::string>* l) -> Routine {
        l->push_back("inner start");
        co_await Wait::Seconds(0.5f);
        l->push_back("inner end");
    }(log));
    log->push_back("outer end");
}

TEST_F(RoutineTest, NestedRoutineIsAwaitedAndStopByHandleEndsIt) {
    std::vector<std::string> log;
    host.StartRoutine(Outer(&host, &log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    // Half a second is 30 frames; the extra ten leave room for the outer routine to resume after
    // the inner one.
    StepFrames(40);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));

    int counter = 0;
    RoutineHandle handle = host.StartRoutine(Mark(&counter, Wait::Seconds(0.2f)));
    host.StopRoutine(handle);
    // Well past the 12 frames the wait would have taken, so a routine that was not stopped would
    // have counted to 2.
    StepFrames(30);
    EXPECT_EQ(counter, 1);
    EXPECT_TRUE(handle.IsDone());
}

Routine DeactivateSelf(Component* owner, int* after) {
    co_await Wait::NextFrame();
    // Stops this routine while its own code is still running. It has to get as far as the next
    // co_await unharmed, and nothing resumes it from there.
    owner->GetGameObject().SetActive(false);
    co_await Wait::NextFrame();
    ++*after;
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsSafely) {
    int after = 0;
    host.StartRoutine(DeactivateSelf(&host, &after));
    StepFrames(5);
    EXPECT_EQ(after, 0);
}

// The form routines use for waits whose predicate owns something (GCC 12 destroys such a closure
// twice when it is built inside the co_await expression itself): the wait is a named local, here
// inside a loop body next to a per-pass local, both living across the co_await.
Routine PollWithOwningWait(std::shared_ptr<int> gate, std::vector<std::string>* log) {
    // The loop has no end of its own; it lasts until the routine is stopped and its frame is
    // destroyed.
    for (int pass = 0;; ++pass) {
        const std::string label = "pass " + std::to_string(pass);
        // Captured by value, so each wait shares ownership of the gate and a copy that is never
        // released shows in the use count.
        Wait open = Wait::Until([gate] { return *gate > 0; });
        co_await open;
        log->push_back(label);
    }
}

TEST_F(RoutineTest, OwningWaitInALoopIsReleasedOnceAndLoopLocalsAreRebuilt) {
    auto gate = std::make_shared<int>(1);
    std::vector<std::string> log;
    host.StartRoutine(PollWithOwningWait(gate, &log));
    // An open gate still costs one frame a pass, so three frames log passes 0 to 2 and the fourth
    // pass is left waiting when the gate closes.
    StepFrames(3);
    *gate = 0;
    StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"pass 0", "pass 1", "pass 2"}));

    // Stopped while it waits: the frame's copy and the scheduler's copy each let go exactly once.
    host.GetGameObject().SetActive(false);
    StepFrames(1);
    // Only the test's own pointer is left. A missed release would keep the count above 1.
    EXPECT_EQ(gate.use_count(), 1);
    EXPECT_EQ(*gate, 0);
}

TEST(CodeEvent, UnsubscribingDuringARaiseSkipsTheRemovedAndKeepsTheRest) {
    Event<int> event;
    std::vector<std::string> calls;
    // Only the addresses are used, as keys that tell the subscribers apart; the values are not
    // read.
    int a = 0, b = 0, c = 0;
    event.Subscribe(&a, [&](int v) {
        calls.push_back("a" + std::to_string(v));
        event.Unsubscribe(&b);
        event.Subscribe(&c, [&](int) { calls.push_back("c"); });
    });
    event.Subscribe(&b, [&](int) { calls.push_back("b"); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1"})) << "b was removed, c waits for the next raise";
    calls.clear();
    // Removed before the second raise, because its handler would subscribe c once more.
    event.Unsubscribe(&a);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"c"}));
    event.Unsubscribe(&c);
    EXPECT_TRUE(event.IsEmpty());
}

} // namespace
