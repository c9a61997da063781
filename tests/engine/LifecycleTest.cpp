/*
 * Checks the order and timing of component hooks, along with destruction, component lookup,
 * reparenting and Euler angle conversion. A recording component appends its label and the hook's
 * name to one shared list, and tests compare that list with the sequence expected after stepping
 * frames by hand. The list and the label for the next component are globals that outlive a
 * fixture, so the fixture empties the list before each test and its helper sets the label before
 * attaching.
 */
#include "platform/core/GameObject.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

using namespace Platform;

namespace {

std::vector<std::string> g_calls;
std::string g_nextLabel = "r"; // Awake runs inside AddComponent, before a label could be set

class Recorder : public Component {
public:
    // Copied while the component is constructed, so it is in place when Awake runs; changing the
    // global later leaves this label alone.
    std::string label = g_nextLabel;
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(label + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(label + ".Update"); }
    void LateUpdate() override { g_calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

class LifecycleTest : public Testing::EngineTest {
protected:
    LifecycleTest() { g_calls.clear(); }
    // The label must be set before AddComponent, whose new Recorder reads it. It stays set
    // afterwards, so a Recorder attached without this helper would carry the last label used.
    Recorder& Add(GameObject& object, const std::string& label) {
        g_nextLabel = label;
        return *object.AddComponent<Recorder>();
    }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, FirstFrameRunsHooksInTheDocumentedOrder) {
    GetEngine().GetTime().fixedDeltaTime = 1.0f / 60.0f; // one physics step per frame
    GameObject& object = CreateObject("A");
    g_calls.clear();
    Add(object, "a");
    StepFrames(1);
    EXPECT_EQ(g_calls,
              (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveWakesOnlyWhenActivated) {
    GameObject& parent = CreateObject("Parent");
    // Switched off before the child exists, so the child is never active in the hierarchy and
    // attaching the recorder cannot wake it.
    parent.SetActive(false);
    GameObject& child = CreateObject("Child", &parent.GetTransform());
    Add(child, "c");
    StepFrames(2);
    EXPECT_TRUE(g_calls.empty());

    parent.SetActive(true);
    // No Start yet although the child is now active: Start waits for a frame, and none has been
    // stepped since the activation.
    EXPECT_EQ(g_calls, (Calls{"c.Awake", "c.OnEnable"}));
    g_calls.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"c.OnDisable", "c.OnEnable"})) << "Awake runs once";
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesAndStartsWhenEnabled) {
    GameObject& object = CreateObject("A");
    Recorder& r = Add(object, "a");
    // Disabled before its first frame, so the recorder has had Awake and OnEnable but no Start.
    // The Start still owed to it must come once it is enabled again.
    r.SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    g_calls.clear();
    r.SetEnabled(true);
    GetEngine().GetTime().fixedDeltaTime = 1.0f; // no physics step this frame
    StepFrames(1);
    EXPECT_EQ(g_calls, (Calls{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject& object = CreateObject("A");
    Add(object, "a");
    // A Ref reads as null once its object is gone, so it can be tested after the destruction, when
    // the plain reference may no longer be used.
    Ref<GameObject> ref(&object);
    GetWorld().Destroy(object);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    StepFrames(1);
    EXPECT_FALSE(ref);
    // Only the last two entries are compared, so whatever the frame recorded before the
    // destruction does not matter.
    EXPECT_EQ(g_calls.back(), "a.OnDestroy");
    EXPECT_EQ(g_calls[g_calls.size() - 2], "a.OnDisable");
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameTime) {
    GameObject& object = CreateObject("A");
    Ref<GameObject> ref(&object);
    // At 60 frames per second half a second is 30 frames: the object must still be there after 29
    // and gone after 31. Frame 30 itself is not checked, so rounding in the summed time cannot
    // decide the result.
    GetWorld().Destroy(object, 0.5f);
    StepFrames(29);
    EXPECT_TRUE(ref);
    StepFrames(2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ReferencesToDestroyedChildrenAndComponentsReadAsNull) {
    GameObject& parent = CreateObject("P");
    GameObject& child = CreateObject("C", &parent.GetTransform());
    Ref<Recorder> component(&Add(child, "c"));
    Ref<GameObject> childRef(&child);
    // The child and its component go with the parent inside this call, so the references are read
    // without stepping a frame.
    GetWorld().DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(component);
    EXPECT_EQ(component.Get(), nullptr);
}

TEST_F(LifecycleTest, FindsComponentsDepthFirstActiveOnlyUnlessAsked) {
    GameObject& root = CreateObject("Root");
    GameObject& a = CreateObject("A", &root.GetTransform());
    GameObject& a1 = CreateObject("A1", &a.GetTransform());
    GameObject& b = CreateObject("B", &root.GetTransform());
    Add(a1, "a1");
    Add(b, "b");
    // A1 is not switched off itself but is inactive through its parent. A search without the flag
    // therefore passes it over and finds b, although a1 comes first in depth-first order.
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>()->label, "b");
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true)->label, "a1");
    auto all = root.GetComponentsInChildren<Recorder>(true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->label, "a1");
    // The upward search begins at the object itself, and here it answers although A1 is inactive
    // through its parent.
    EXPECT_EQ(a1.GetComponentInParent<Recorder>()->label, "a1");
}

// Asks for a recorder on its own object while it is being destroyed.
int g_recordersSeenOnDestroy = -1;
class Watcher : public Component {
public:
    // The starting value of -1 means the hook never ran, so a missing OnDestroy cannot pass for
    // the 0 that says no recorder was found.
    void OnDestroy() override { g_recordersSeenOnDestroy = GetComponent<Recorder>() ? 1 : 0; }
};

// GetComponent remembers its answers per type: each change of the components must show at once.
TEST_F(LifecycleTest, GetComponentFollowsComponentsAttachedAndDestroyed) {
    GameObject& object = CreateObject("O");
    // Leaves a remembered miss behind, which the attach below has to overturn.
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    Recorder& first = Add(object, "first");
    EXPECT_EQ(object.GetComponent<Recorder>(), &first) << "a component attached after a miss";
    EXPECT_EQ(object.GetComponent<Component>(), &first) << "found through its base type too";
    Recorder& second = Add(object, "second");
    EXPECT_EQ(object.GetComponent<Recorder>(), &first) << "still the first in attach order";
    GetWorld().DestroyImmediate(first);
    EXPECT_EQ(object.GetComponent<Recorder>(), &second);
    GetWorld().Destroy(second);
    EXPECT_EQ(object.GetComponent<Recorder>(), &second) << "alive until the end of the frame";
    StepFrames(1);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object.GetComponent<Component>(), nullptr);

    // While a tree is destroyed, a component already gone is no longer found by those after it.
    GameObject& doomed = CreateObject("D");
    Add(doomed, "d");
    // Attached after the recorder and so destroyed after it; the 0 expected below depends on this
    // order.
    doomed.AddComponent<Watcher>();
    // Makes the recorder a remembered answer just before the destruction, so a stale one would
    // show up as 1.
    EXPECT_NE(doomed.GetComponent<Recorder>(), nullptr);
    GetWorld().DestroyImmediate(doomed);
    EXPECT_EQ(g_recordersSeenOnDestroy, 0);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPlacementOrLocal) {
    GameObject& parent = CreateObject("P");
    parent.GetTransform().SetPosition({1, 2, 3});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    GameObject& child = CreateObject("C");
    child.GetTransform().SetPosition({0, 0, 1});

    // With true the child stays where it is in the world, so its local position has to make up for
    // the parent's offset and turn.
    child.GetTransform().SetParent(&parent.GetTransform(), true);
    EXPECT_NEAR(glm::distance(child.GetTransform().GetPosition(), Vector3(0, 0, 1)), 0, 1e-5);

    // Detached first, so the local position set next is also the world position. Attaching with
    // false then keeps those local numbers, and the child moves to (1, 2, 3) + (1, 0, 0) = (2, 2,
    // 3).
    child.GetTransform().SetParent(nullptr, true);
    child.GetTransform().SetLocalPosition({0, 0, 1});
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    // Local (0, 0, 1) under a parent turned to yaw 90 lies along +x.
    EXPECT_NEAR(glm::distance(child.GetTransform().GetPosition(), Vector3(2, 2, 3)), 0, 1e-5);
}

TEST(EulerAngles, FollowTheWorldConventions) {
    struct Case {
        Vector3 euler;
        Vector3 forward;
    };
    // Angles are in degrees as pitch, yaw, roll. Growing yaw turns +z towards +x, and a pitch of
    // 90 points it straight down.
    const Case cases[] = {{{0, 0, 0}, {0, 0, 1}},
                          {{0, 90, 0}, {1, 0, 0}},
                          {{0, 180, 0}, {0, 0, -1}},
                          {{0, 270, 0}, {-1, 0, 0}},
                          {{90, 0, 0}, {0, -1, 0}}};
    for (const auto& c : cases) {
        const Vector3 f = Math::Euler(c.euler) * Vector3(0, 0, 1);
        EXPECT_NEAR(glm::distance(f, c.forward), 0, 1e-5) << c.euler.x << "," << c.euler.y;
    }
    // The yaw of -45 comes back as -45 + 360 = 315; the other two are in range already and come
    // back as they went in.
    const Vector3 read = Math::EulerAngles(Math::Euler({30, -45, 10}));
    EXPECT_NEAR(read.x, 30, 1e-3);
    EXPECT_NEAR(read.y, 315, 1e-3) << "read back in [0, 360)";
    EXPECT_NEAR(read.z, 10, 1e-3);
}

} // namespace
