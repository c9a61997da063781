/*
 * Drives the activation helpers through a fixture gate that writes each value it lets through into
 * a vector, so a test can tell a passed request from a refused one. Requests reach the gates
 * directly, through activators and propagators, or through adapters that react to enabling, a
 * collision or a delay. The later tests cover timers and deferred actions, which run as frames are
 * stepped and depend on the time scale and on their object staying active. Components that react
 * to being enabled are wired while their object is off, then switched on.
 */
#include "FlowFixture.h"

#include "utilities/activatable/Activatable.h"
#include "utilities/activatable/ActivationAdapters.h"
#include "utilities/activatable/ObjectActivator.h"
#include "utilities/activatable/PropogateActivation.h"
#include "utilities/routines/HierarchyUtils.h"
#include "utilities/routines/RoutineWrapperMethods.h"

#include "platform/core/Time.h"

namespace Brakka::Testing {
namespace {

using namespace Tovel::Activation;
using Tovel::Routines::HierarchyUtils;
using Tovel::Routines::RoutineWrapperMethods;

class ActivatableTest : public FlowTest {
protected:
    // The listener keeps a reference to the caller's vector, so the vector must outlive the last
    // request made to the gate.
    Activatable* Gate(const std::string& name, std::vector<bool>& calls) {
        auto* gate = CreateObject(name).AddComponent<Activatable>();
        gate->OnActivationChanged().AddListener([&calls](bool v) { calls.push_back(v); });
        return gate;
    }
};

TEST_F(ActivatableTest, TheGateFiltersByModeAndChange) {
    struct Case {
        Activatable::Mode mode;
        bool onlyOnChange;
        std::vector<bool> requests, passed;
    };
    // In the last row the gate starts out false, so the first false is no change and is dropped;
    // the first true passes, the repeated true is dropped and the final false passes. In the first
    // row, without the change filter, the repeated true passes as well.
    const Case cases[] = {
        {Activatable::Mode::OnBoth, false, {false, true, true}, {false, true, true}},
        {Activatable::Mode::OnActivate, false, {false, true, false}, {true}},
        {Activatable::Mode::OnDeactivate, false, {true, false}, {false}},
        {Activatable::Mode::OnBoth, true, {false, true, true, false}, {true, false}},
    };
    for (const Case& c : cases) {
        std::vector<bool> calls;
        Activatable* gate = Gate("Gate", calls);
        gate->SetActivationMode(c.mode);
        gate->SetOnlyOnChange(c.onlyOnChange);
        for (bool r : c.requests)
            gate->SetActive(r);
        EXPECT_EQ(calls, c.passed);
        // The OnActivate row shows the difference: its last request is false, but that was
        // refused, so the recorded state stays true.
        EXPECT_EQ(gate->CurrentActive, c.passed.empty() ? false : c.passed.back())
            << "a refused request leaves the recorded state alone";
        // Removed while calls still exists, because the listener refers to this round's vector.
        GetWorld().DestroyImmediate(gate->GetGameObject());
    }
}

TEST_F(ActivatableTest, TheActivatorUsesGatesFirstAndShowsPlainObjectsOnce) {
    std::vector<bool> calls;
    Platform::GameObject& plain = CreateObject("Plain");
    Activatable* gate = Gate("Gated", calls);
    int shows = 0;
    struct Watch : Platform::Component {
        int* count = nullptr;
        void OnEnable() override { ++*count; }
    };
    // Off before Watch is added, so that OnEnable first runs once count points at shows; any
    // earlier it would write through a null pointer.
    plain.SetActive(false);
    plain.AddComponent<Watch>()->count = &shows;
    // The plain object is listed twice yet enabled once, the gated one gets its request through
    // the gate, and the null entry is skipped.
    ObjectActivator::SetActive(
        true, std::vector<Platform::GameObject*>{&plain, &plain, &gate->GetGameObject(), nullptr});
    EXPECT_EQ(calls, (std::vector<bool>{true}));
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(plain.IsActiveSelf());

    auto* component = CreateObject("Holder").AddComponent<ActivationTimer>();
    // The gate is itself a component, so its entry sends false through it, while the other
    // component is merely disabled. Listing that one twice does no harm.
    ObjectActivator::SetActive(false, std::vector<Platform::Component*>{component, gate, component});
    EXPECT_FALSE(component->IsEnabled());
    EXPECT_TRUE(component->GetGameObject().IsActiveSelf()) << "a component entry never hides its object";
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
    ActivatableExtensions::SetActive({&gate->GetGameObject()}, false);
    EXPECT_FALSE(gate->GetGameObject().IsActiveSelf()) << "the direct form bypasses the gate";
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ActivatableTest, PropagationByNameSkipsTheGateAndByGateSkipsTheList) {
    Platform::GameObject& target = CreateObject("Target");
    auto* propagate = CreateObject("Propagate").AddComponent<PropogateActivation>();
    propagate->objects = {&target};
    // Called through the derived type, this runs the version that walks the list and leaves the
    // gate alone.
    propagate->SetActive(false);
    EXPECT_FALSE(target.IsActiveSelf());
    EXPECT_FALSE(propagate->CurrentActive);
    // The pointer's static type decides which SetActive runs: after the cast it is the gate's own,
    // which records the state and does not walk the list.
    static_cast<Activatable*>(propagate)->SetActive(true);
    EXPECT_FALSE(target.IsActiveSelf()) << "driven as a gate, the list is untouched";
    EXPECT_TRUE(propagate->CurrentActive);

    std::vector<bool> calls;
    auto* forward = CreateObject("Forward").AddComponent<PropogateToActivatables>();
    forward->objects = {Gate("Next", calls)};
    forward->SetActive(true);
    EXPECT_EQ(calls, (std::vector<bool>{true}));
}

TEST_F(ActivatableTest, AdaptersOpenGatesOnEnableCollisionAndDelay) {
    std::vector<bool> calls;
    Activatable* gate = Gate("Gate", calls);
    Platform::GameObject& host = CreateObject("Host");
    // The host stays off until all three adapters have their gate, since enabling it sets off the
    // first call.
    host.SetActive(false);
    host.AddComponent<CallActivatableOnEnable>()->activatable = gate;
    auto* collision = host.AddComponent<CallActivatableOnCollision>();
    collision->activatable = gate;
    auto* delayed = host.AddComponent<ActivateDelayed>();
    delayed->_objectToActivate = gate;
    host.SetActive(true);
    host.SetActive(false);
    // The true comes from enabling and the false from disabling. The delayed adapter adds nothing,
    // because the host went off before its wait was over.
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));

    // The limit includes 3: an impact of 2.99 is ignored and 3.0 opens the gate, so two collisions
    // add one call and make three in all.
    collision->CollisionStarted(2.99f);
    collision->CollisionStarted(3.0f);
    EXPECT_EQ(calls.back(), true);
    EXPECT_EQ(calls.size(), 3u);

    host.SetActive(true);
    // Cleared after the host is enabled, to drop the true sent by the enable adapter; what arrives
    // from here on comes from the delayed one.
    calls.clear();
    StepFrames(1);
    EXPECT_TRUE(calls.empty()) << "waits a moment of real time after the first frame";
    StepFrames(2);
    EXPECT_EQ(calls, (std::vector<bool>{true}));
}

TEST_F(ActivatableTest, TimersRunOneAtATimeAndOnlyOnActiveObjects) {
    auto* timer = CreateObject("Timer").AddComponent<ActivationTimer>();
    timer->_setActive = true;
    timer->SetDelay(0.5f);
    std::vector<bool> fired;
    timer->ChangeActiveStateOnTimeEnd.AddListener([&](bool v) { fired.push_back(v); });

    timer->TryExecute(false); // does not match _setActive
    EXPECT_FALSE(timer->IsPending());
    timer->Execute();
    // Dropped because a timer is already pending. Had it been queued or had it replaced the first,
    // a false would show up in fired.
    timer->ChangeStateAfterDelay(false); // one at a time
    // The delay is 0.5 s: nothing has fired at 0.45 s, and the next step reaches 0.55 s.
    StepSeconds(0.45f);
    EXPECT_TRUE(fired.empty());
    StepSeconds(0.1f);
    EXPECT_EQ(fired, (std::vector<bool>{true}));

    Platform::Time::SetTimeScale(0);
    // At a time scale of 0 a timer on game time would not advance; this makes it count real time.
    timer->_unscaledTime = true;
    timer->ChangeStateAfterDelay(false);
    StepSeconds(0.55f);
    EXPECT_EQ(fired, (std::vector<bool>{true, false})) << "real time runs while the game is paused";
    Platform::Time::SetTimeScale(1);

    timer->Execute();
    timer->GetGameObject().SetActive(false); // cuts the timer short
    timer->GetGameObject().SetActive(true);
    timer->Execute();
    EXPECT_TRUE(timer->IsPending()) << "a timer cut short does not block the next one";
    // Switching the object off cancels the pending timer, and Execute on an inactive object starts
    // none, so the count stays at two even after a full second.
    timer->GetGameObject().SetActive(false);
    StepSeconds(1);
    timer->Execute();
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(ActivatableTest, DelayedAndConditionalActionsRunLaterOnTheirOwner) {
    Platform::GameObject& owner = CreateObject("Owner");
    auto* component = owner.AddComponent<ActivationTimer>();
    int delayedRuns = 0, waitedRuns = 0;
    // Even a delay of zero defers the action to a later frame, so a caller can rely on its own
    // code finishing first.
    RoutineWrapperMethods::RunDelayed(*component, 0, [&] { ++delayedRuns; });
    EXPECT_EQ(delayedRuns, 0) << "never inside the call";
    RoutineWrapperMethods::WaitUntilAndRun(
        *component, [] { return true; }, [&] { ++waitedRuns; });
    StepFrames(1);
    EXPECT_EQ(delayedRuns, 1);
    EXPECT_EQ(waitedRuns, 1);

    RoutineWrapperMethods::RunDelayed(*component, 0.5f, [&] { ++delayedRuns; });
    // At half speed 0.9 s of real time is 0.45 s of game time, short of the 0.5 s delay; the next
    // 0.2 s brings it to 0.55 s.
    Platform::Time::SetTimeScale(0.5f);
    StepSeconds(0.9f);
    EXPECT_EQ(delayedRuns, 1) << "game time: slow motion stretches the delay";
    StepSeconds(0.2f);
    EXPECT_EQ(delayedRuns, 2);
    Platform::Time::SetTimeScale(1);

    RoutineWrapperMethods::RunDelayed(*component, 0.1f, [&] { ++delayedRuns; });
    owner.SetActive(false);
    StepSeconds(0.3f);
    // The action is cancelled, not paused: the 0.3 s after switching back on would be ample for
    // the 0.1 s delay, yet the count stays at 2.
    owner.SetActive(true);
    StepSeconds(0.3f);
    EXPECT_EQ(delayedRuns, 2) << "deactivating the owner cancels the action";
}

TEST_F(ActivatableTest, GetAllChildrenListsDirectChildrenInOrder) {
    Platform::GameObject& root = CreateObject("Root");
    Platform::GameObject& first = CreateObject("First", &root.GetTransform());
    CreateObject("Grandchild", &first.GetTransform());
    Platform::GameObject& second = CreateObject("Second", &root.GetTransform());
    // Moves the later child to the front, so sibling order and creation order differ and the
    // result must follow the former.
    second.GetTransform().SetSiblingIndex(0);
    const auto children = HierarchyUtils::GetAllChildren(root.GetTransform());
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], &second.GetTransform());
    EXPECT_EQ(children[1], &first.GetTransform());
    EXPECT_TRUE(HierarchyUtils::GetAllChildren(second.GetTransform()).empty());
}

} // namespace
} // namespace Brakka::Testing
