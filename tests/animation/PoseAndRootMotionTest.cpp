/*
 * Checks what a playing clip does to bones and to the object that carries them. Root motion tests
 * compare the distance travelled at several frame rates, with the movement going to a handler or
 * to the transform. Pose tests compare bone positions and rotations with the clip's own samples,
 * with layer weights and with the progress of a fade. The others cover the keyframe curves
 * underneath and an object that is switched off from inside a callback.
 */
#include "platform/animation/IAnimatorRootMotionHandler.h"
#include "tests/animation/AnimationFixture.h"

using namespace Platform;

namespace Testing {
namespace {

// Sums the root motion it is handed, like a motion solver that moves the fighter itself.
class MotionSum : public Component, public IAnimatorRootMotionHandler {
public:
    Vector3 total{0};
    int calls = 0;
    // The turn is ignored, since the clip under test is checked for distance only. calls shows
    // that the handler is reached on frames without movement too.
    void OnAnimatorMove(const Vector3& deltaPosition, const Quaternion&) override {
        total += deltaPosition;
        ++calls;
    }
};

const char* kWalk = R"({"layers": [{"name": "Base", "states": [{"name": "Walk", "clip": "Walk2m"}]}]})";

struct RootCase {
    float framesPerSecond;
    bool withHandler;
};

// GoogleTest finds this overload through the namespace of RootCase and uses it to describe the
// parameter when a case fails.
void PrintTo(const RootCase& c, std::ostream* os) {
    *os << c.framesPerSecond << " frames a second, root motion to "
        << (c.withHandler ? "a handler" : "the transform");
}

class RootMotionTest : public AnimationTest, public ::testing::WithParamInterface<RootCase> {};

TEST_P(RootMotionTest, ClipThatMovesTwoMetresDeliversTwoMetresTurnedByFacing) {
    const RootCase c = GetParam();
    Animator& animator = Rig(Controller(kWalk));
    Transform& body = animator.GetTransform();
    body.SetEulerAngles({0, 90, 0}); // facing +x: the clip's forward walk goes along +x
    // Adding the handler is all that redirects the motion; without one the animator moves the
    // transform itself.
    MotionSum* sum = c.withHandler ? animator.GetGameObject().AddComponent<MotionSum>() : nullptr;

    // The second argument is the frame length, so both rates cover the same 1.5 s in 45 or 90
    // steps and must arrive at the same distance.
    StepSeconds(1.5f, 1.0f / c.framesPerSecond); // the one-shot clip ends after 1 s and stands still

    const Vector3 moved = sum ? sum->total : body.GetPosition();
    EXPECT_NEAR(moved.x, 2.0f, 1e-4f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-5f);
    EXPECT_NEAR(moved.z, 0.0f, 1e-4f);
    if (sum) {
        EXPECT_EQ(body.GetPosition(), Vector3(0)); // the handler owns the movement
        // One call per frame with one to spare: at least 44 at 30 frames a second and 89 at 60.
        // That is more than the clip's one second holds, so the calls must go on after it has
        // ended.
        EXPECT_GE(sum->calls, static_cast<int>(1.5f * c.framesPerSecond) - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RootMotionTest,
                         ::testing::Values(RootCase{30, true}, RootCase{60, true}, RootCase{30, false},
                                           RootCase{60, false}),
                         [](const auto& info) {
                             // Test names may not contain a dot, so the rate is cast to int first:
                             // "30fpsHandler", where a float would give "30.000000fpsHandler".
                             return std::to_string(static_cast<int>(info.param.framesPerSecond)) + "fps" +
                                    (info.param.withHandler ? "Handler" : "Transform");
                         });

TEST_F(AnimationTest, RootPathRepeatsWhenLoopingAndHoldsWhenNot) {
    struct Row {
        bool loop;
        float from, to, expected;
    };
    // The path runs 2 units along z in one second. Looping, 0.9 lies at 1.8 and 2.1 at two full
    // plays plus 0.2, which is 4.2, so the step is 2.4, and -2.4 backwards. Without looping, times
    // past 1 stay at 2: from 0.9 that leaves 0.2, and from 1.5 to 3 nothing.
    for (const Row& r : {Row{true, 0.9f, 2.1f, 2.4f}, Row{true, 2.1f, 0.9f, -2.4f},
                         Row{false, 0.9f, 2.1f, 0.2f}, Row{false, 1.5f, 3, 0}}) {
        AnimationClip clip("Line", 1, r.loop);
        clip.RootPosition().AddKey(0, {0, 0, 0});
        clip.RootPosition().AddKey(1, {0, 0, 2});
        clip.Finish();
        Vector3 delta;
        float yaw;
        clip.RootDelta(r.from, r.to, delta, yaw);
        EXPECT_NEAR(delta.z, r.expected, 1e-4f) << r.loop << " " << r.from << "->" << r.to;
    }
}

// The base layer holds the arm down; the upper layer lifts it by its weight.
const char* kLayers = R"({"layers": [
  {"name": "Base", "states": [{"name": "Down", "clip": "Still"}]},
  {"name": "Upper", "weight": 0, "states": [{"name": "Up", "clip": "Raised"}]}]})";

TEST_F(AnimationTest, UpperLayerOverridesTheBaseByItsWeight) {
    Animator& animator = Rig(Controller(kLayers));
    Transform* arm = animator.GetTransform().Find("Arm");
    Transform* leg = animator.GetTransform().Find("Leg");
    ASSERT_TRUE(arm && leg);
    leg->SetLocalPosition({0, -1, 0});
    animator.Rebind(); // the leg's new place is its rest pose
    struct Row {
        float weight;
        float armY;
        float armYaw;
    };
    // The raised arm is 1 up and turned by 90 degrees, so a weight of 0.25 gives 0.25 and 22.5
    // degrees.
    for (const Row& row : {Row{0, 0, 0}, Row{0.25f, 0.25f, 22.5f}, Row{1, 1, 90}}) {
        animator.SetLayerWeight(1, row.weight);
        StepFrames(1);
        EXPECT_NEAR(arm->GetLocalPosition().y, row.armY, 1e-5f) << row.weight;
        // Quaternion takes w first, so this is the angle from no turn at all. A plain normalised
        // mix of the two rotations would give about 21.6 degrees at weight 0.25, outside the 0.6
        // allowed.
        EXPECT_NEAR(Math::Angle(arm->GetLocalRotation(), Quaternion(1, 0, 0, 0)), row.armYaw, 0.6f)
            << row.weight;
        EXPECT_EQ(leg->GetLocalPosition(), Vector3(0, -1, 0)) << "a bone no clip moves keeps its pose";
    }
}

// An arm swung by a clip made here: smooth keys at 0, 0.4 and 1 s, a rest in between.
std::shared_ptr<AnimationClip> SwingClip() {
    // One second long, so normalised times and seconds are the same number in the test that plays
    // it. The keys are unevenly spaced, which makes the smooth curve depend on the length of each
    // segment.
    auto clip = std::make_shared<AnimationClip>("Swing", 1, false);
    BoneTrack& arm = clip->AddTrack("Arm");
    arm.rotation.AddKey(0, {1, 0, 0, 0});
    arm.rotation.AddKey(0.4f, [] {
        // Rotation keys are stored as w, x, y, z; the first key, {1, 0, 0, 0}, is no turn.
        const Quaternion q = Math::Euler({30, 60, 0});
        return Vector4(q.w, q.x, q.y, q.z);
    }());
    arm.rotation.AddKey(1, [] {
        const Quaternion q = Math::Euler({0, 120, -20});
        return Vector4(q.w, q.x, q.y, q.z);
    }());
    arm.position.AddKey(0, {0, 0, 0});
    arm.position.AddKey(0.4f, {0, 1, 0.5f});
    arm.position.AddKey(1, {1, 1, 0});
    // Comes after the last key and before the clip is sampled or played.
    clip->Finish();
    return clip;
}

TEST_F(AnimationTest, PoseIsTheClipSampledAtKeysAndBetweenThem) {
    const auto clip = SwingClip();
    // Built directly instead of through Controller, so that the clip lookup hands back the clip
    // made in memory whatever name it is asked for.
    Animator& animator = Rig(AnimatorController::FromJson(
        nlohmann::json::parse(
            R"({"layers": [{"name": "Base", "states": [{"name": "Swing", "clip": "Swing"}]}]})"),
        "Test", "test.json", [&](const std::string&) { return clip; }));
    Transform* arm = animator.GetTransform().Find("Arm");
    ASSERT_TRUE(arm);
    // The clip has a single track, so the front one is the arm's.
    const BoneTrack& track = clip->Tracks().front();
    // The three key times come first, then times inside both segments.
    for (const float time : {0.0f, 0.4f, 1.0f, 0.2f, 0.55f, 0.9f}) {
        animator.Play("Swing", 0, time); // a state entered this frame is sampled at its entry time
        StepFrames(1);
        const Quaternion expected = AnimationClip::SampleRotation(track, time);
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped and only its distance from 1 counts.
        EXPECT_NEAR(std::abs(glm::dot(arm->GetLocalRotation(), expected)), 1.0f, 1e-6f) << time;
        const Vector3 position = track.position.Evaluate(time);
        EXPECT_NEAR(glm::length(arm->GetLocalPosition() - position), 0.0f, 1e-6f) << time;
    }
}

TEST_F(AnimationTest, FrozenPoseStillPutsBackABoneMovedByOthers) {
    Animator& animator = Rig(Controller(kLayers));
    animator.SetLayerWeight(1, 1);
    Transform* arm = animator.GetTransform().Find("Arm");
    StepFrames(1);
    const Vector3 posed = arm->GetLocalPosition();
    const Quaternion turned = arm->GetLocalRotation();
    animator.SetSpeed(0); // nothing advances: the pose stays the same frame after frame
    StepFrames(1);
    // Moved after a frame that was already frozen. If writing were skipped because the pose hadn't
    // changed, the bone would stay out of place.
    arm->SetLocalPosition({5, 5, 5});
    arm->SetLocalRotation(Quaternion(1, 0, 0, 0));
    // Read while the bone is displaced, so a world position kept from this moment would show up in
    // the last check.
    const Vector3 worldBefore = arm->GetPosition();
    StepFrames(1);
    // Compared exactly: with time stopped, the same pose must be written again without any drift.
    EXPECT_EQ(arm->GetLocalPosition(), posed);
    EXPECT_EQ(arm->GetLocalRotation(), turned);
    EXPECT_NE(arm->GetPosition(), worldBefore) << "the world placement follows the bone put back";
}

TEST_F(AnimationTest, CrossFadeBlendsThePoseByProgress) {
    Animator& animator = Rig(Controller(R"({"layers": [{"name": "Base", "states": [
        {"name": "Down", "clip": "Still"}, {"name": "Up", "clip": "Raised"}]}]})"));
    Transform* arm = animator.GetTransform().Find("Arm");
    StepFrames(1);
    animator.CrossFade("Up", 0.1f); // 0.1 of the one-second Down state: six frames
    StepFrames(1);                  // the fade starts (Up is entered, progress 0)
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_NEAR(arm->GetLocalPosition().y, 0.0f, 1e-5f);
    StepFrames(3);
    // Three of the six frames have passed, so the progress is 0.5 and the arm is halfway between 0
    // and 1.
    EXPECT_NEAR(animator.GetAnimatorTransitionInfo(0).normalizedTime, 0.5f, 1e-4f);
    EXPECT_NEAR(arm->GetLocalPosition().y, 0.5f, 1e-4f);
    StepFrames(3);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_NEAR(arm->GetLocalPosition().y, 1.0f, 1e-5f);
}

TEST_F(AnimationTest, SmoothCurvesPassThroughTheirKeysAndTwoKeysMakeALine) {
    KeyframeCurve<float> line;
    line.AddKey(0, 0);
    line.AddKey(2, 4);
    // Finish(true) asks for smooth curves. With only two keys the result must still be straight.
    line.Finish(true);
    KeyframeCurve<float> bend;
    bend.AddKey(0, 0);
    bend.AddKey(1, 1);
    bend.AddKey(2, 0);
    bend.Finish(true);
    struct Row {
        const KeyframeCurve<float>* curve;
        float time, value;
    };
    // The line rises by 2 per unit of time, so 0.5 gives 1 and 1.5 gives 3. Before the first key
    // and after the last one the end values hold: 0 at -1 and 4 at 3.
    for (const Row& r : {Row{&line, -1, 0}, Row{&line, 0.5f, 1}, Row{&line, 1.5f, 3}, Row{&line, 3, 4},
                         Row{&bend, 1, 1}, Row{&bend, 2, 0}}) {
        EXPECT_NEAR(r.curve->Evaluate(r.time), r.value, 1e-5f) << r.time;
    }
    // Smooth across the middle key: equal slopes just before and after it.
    const float before = (bend.Evaluate(1) - bend.Evaluate(0.999f)) / 0.001f;
    const float after = (bend.Evaluate(1.001f) - bend.Evaluate(1)) / 0.001f;
    // Straight segments would give slopes of 1 and -1 here, far outside the tolerance.
    EXPECT_NEAR(before, after, 0.01f);
}

TEST_F(AnimationTest, BehaviourThatSwitchesTheObjectOffStopsThePhaseSafely) {
    struct Hider : StateMachineBehaviour {
        // Runs in the middle of the animator's own phase, while it is still handling the change
        // from Show to Done.
        void OnStateExit(Animator& animator, const AnimatorStateInfo&, int) override {
            animator.GetGameObject().SetActive(false);
        }
    };
    TypeRegistry::Global().RegisterObject<Hider>("Hider");
    Animator& animator = Rig(Controller(R"({"layers": [{"name": "Base", "states": [
        {"name": "Show", "clip": "OneShot", "behaviours": [{"type": "Hider"}], "transitions": [{"to": "Done", "exitTime": 1}]},
        {"name": "Done", "clip": "Still", "behaviours": [{"type": "Recorder", "_label": "done"}]}]}]})"));
    // Long enough to pass the end of the one-second clip, where the transition fires and Show's
    // exit hides the object.
    StepSeconds(1.2f);
    EXPECT_FALSE(animator.GetGameObject().IsActiveSelf());
    // Switched on again, it starts afresh from its default state.
    animator.GetGameObject().SetActive(true);
    StepFrames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Show"));
    // The frame that enters a state doesn't advance it, so the time is still 0 after one step.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-6f);
}

} // namespace
} // namespace Testing
