/*
 * Pins down the order and timing of the state machine, frame by frame. Small controllers are
 * driven with triggers, Play and speed changes, and the tests compare the callbacks in the journal
 * or the state times after a known number of frames. A frame is 1/60 s, and the frame that enters
 * a state leaves it at its starting time, so n frames after setup advance it n - 1 times. The last
 * two tests use behaviours that act on the animator from inside their callbacks.
 */
#include "tests/animation/AnimationFixture.h"

using namespace Platform;
using Lines = std::vector<std::string>;

namespace Testing {
namespace {

// Two looping one-second states; Go fades A into B over 0.045 s (just under three frames).
const char* kFade = R"({
  "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Back", "type": "trigger"}],
  "layers": [{"name": "Base", "states": [
    {"name": "A", "clip": "Still", "behaviours": [{"type": "Recorder", "_label": "A"}],
     "transitions": [{"to": "B", "name": "AToB", "conditions": [{"if": "Go"}], "duration": 0.045, "fixedDuration": true}]},
    {"name": "B", "clip": "Raised", "behaviours": [{"type": "Recorder", "_label": "B"}],
     "transitions": [{"to": "A", "conditions": [{"if": "Back"}]}]},
    {"name": "C", "clip": "OneShot", "behaviours": [{"type": "Recorder", "_label": "C"}]}
  ]}]
})";

TEST_F(AnimationTest, CrossFadeEntersNextBeforePreviousExitsAndUpdatesBoth) {
    Animator& animator = Rig(Controller(kFade));
    struct Row {
        bool fireGo;
        Lines expected;
    };
    // The first frame only enters A. Go is taken after A's update in the third frame, which enters
    // B at progress 0. The next two frames bring the fade to 0.017 and 0.033 s; the one after
    // reaches 0.05, past 0.045, so A gets its last update and then its exit.
    const std::vector<Row> frames = {
        {false, {"enter A"}},
        {false, {"update A"}},
        {true, {"update A", "enter B"}},
        {false, {"update A", "update B"}},
        {false, {"update A", "update B"}},
        {false, {"update A", "update B", "exit A"}},
        {false, {"update B"}},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Set before the step, so the trigger is already waiting when the frame begins.
        if (frames[i].fireGo) animator.SetTrigger("Go");
        EXPECT_EQ(Frame(), frames[i].expected) << "frame " << i + 1;
    }
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("B"));
}

TEST_F(AnimationTest, ZeroDurationTransitionEntersAndExitsInOneFrame) {
    Animator& animator = Rig(Controller(kFade));
    // Play before the first frame replaces the default state: of the two steps, the first enters B
    // and the second updates it.
    animator.Play("B");
    StepFrames(2);
    animator.SetTrigger("Back");
    // The transition on Back has no duration, so both ends fall into one frame. A is still entered
    // before B exits, as in a fade, and gets its first update a frame later.
    EXPECT_EQ(Frame(), (Lines{"update B", "enter A", "exit B"}));
    EXPECT_EQ(Frame(), (Lines{"update A"}));
}

TEST_F(AnimationTest, LoopingStateTimeCountsPastOne) {
    Animator& animator = Rig(Controller(R"({"layers": [{"name": "Base", "states": [
        {"name": "Loop", "clip": "HalfSecondLoop", "behaviours": [{"type": "Recorder", "_label": "L"}]}]}]})"));
    StepFrames(46); // entered on the first frame, then 45 frames of 1/60 s over a 0.5 s loop
    const auto& journal = Recorder::Journal();
    ASSERT_GT(journal.size(), 2u);
    EXPECT_EQ(journal.front().text, "enter L");
    EXPECT_FLOAT_EQ(journal.front().time, 0.0f);
    // Begins at 2 to compare updates with each other, as entry 0 is the enter.
    for (std::size_t i = 2; i < journal.size(); ++i)
        EXPECT_GT(journal[i].time, journal[i - 1].time);
    // 45 frames are 0.75 s, one and a half plays of a half-second loop. The time isn't wrapped
    // back to 0.5.
    EXPECT_NEAR(journal.back().time, 1.5f, 1e-4f);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-4f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).loop);
}

TEST_F(AnimationTest, TriggerStaysSetUntilATransitionConsumesIt) {
    Animator& animator = Rig(Controller(kFade));
    animator.Play("C"); // C has no transition that tests Go
    StepFrames(1);
    animator.SetTrigger("Go");
    StepFrames(10);
    // Ten frames have passed without a transition that tests Go, so the trigger is still pending.
    EXPECT_TRUE(animator.GetBool("Go"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("C"));

    animator.Play("A");
    StepFrames(1); // A is entered and its Go transition fires at once
    EXPECT_FALSE(animator.GetBool("Go"));
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("B"));

    animator.SetTrigger("Back");
    // Taken back before a frame could see it. Otherwise B's transition on Back would have returned
    // to A within the next five frames, which are enough for the fade to end.
    animator.ResetTrigger("Back");
    StepFrames(5);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("B"));
}

TEST_F(AnimationTest, ExitTimeTransitionFiresOnTheFirstFrameAtOrPastTheMark) {
    // The mark lies between two frames: 42 advances give 0.70 and 43 give about 0.717, so the
    // transition must wait for the 43rd.
    Animator& animator = Rig(Controller(R"({"layers": [{"name": "Base", "states": [
        {"name": "Swing", "clip": "OneShot", "transitions": [{"to": "Rest", "exitTime": 0.71}]},
        {"name": "Rest", "clip": "Still"}]}]})"));
    StepFrames(1 + 42); // 42 advances: 0.70
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Swing"));
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.70f, 1e-4f);
    StepFrames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Rest"));
    // The little that Swing ran past its mark isn't carried over; Rest begins at 0.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimationTest, LoopingExitTimeBelowOneIsOfferedOncePerPlay) {
    Animator& animator = Rig(Controller(R"({
      "parameters": [{"name": "Ready", "type": "bool"}],
      "layers": [{"name": "Base", "states": [
        {"name": "Loop", "clip": "HalfSecondLoop", "transitions": [{"to": "Rest", "exitTime": 0.5, "conditions": [{"if": "Ready"}]}]},
        {"name": "Rest", "clip": "Still"}]}]})"));
    // 19 advances are about 0.317 s, or 0.63 of the half-second clip.
    StepFrames(20); // past 0.5 of the first play while Ready is false
    animator.SetBool("Ready", true);
    // Now at 24 advances, 0.8 of the first play. A test for "at or past 0.5" alone would fire
    // here.
    StepFrames(5); // the mark has gone by: the transition waits for the next play's mark
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Loop"));
    // The next mark is at 1.5 plays, which is advance 45. These frames reach 54, so it is passed
    // with Ready set.
    StepFrames(30);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Rest"));
}

TEST_F(AnimationTest, AnyStateTransitionLeavesStatesInsideSubMachines) {
    Animator& animator = Rig(Controller(R"({
      "parameters": [{"name": "Punch", "type": "trigger"}, {"name": "Damage", "type": "trigger"}],
      "layers": [{"name": "Base", "defaultState": "IDLE",
        "anyState": [{"to": "Hurt", "name": "ToHurt", "conditions": [{"if": "Damage"}]}],
        "states": [
          {"name": "IDLE", "clip": "Still", "transitions": [{"to": "Combo", "conditions": [{"if": "Punch"}]}]},
          {"name": "Hurt", "clip": "OneShot", "behaviours": [{"type": "Recorder", "_label": "hurt"}],
           "transitions": [{"to": "IDLE", "exitTime": 1}]}],
        "machines": [{"name": "Combo", "states": [{"name": "Punch1", "clip": "OneShot"}]}]}]})"));
    // The transition leads to the machine "Combo" and not to a state, so it has to end up in the
    // machine's own Punch1.
    animator.SetTrigger("Punch");
    StepFrames(2);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).fullPath, "Base.Combo.Punch1");

    animator.SetTrigger("Damage");
    // Punch1 has no transition of its own to Hurt; the one under anyState reaches into the
    // sub-machine. It also has no Recorder, so its exit leaves no line.
    EXPECT_EQ(Frame(), (Lines{"enter hurt"}));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hurt"));
    EXPECT_FALSE(animator.GetBool("Damage"));

    // Not into itself unless the transition allows it: a second hit waits for Hurt to end.
    animator.SetTrigger("Damage");
    EXPECT_EQ(Frame(), (Lines{"update hurt"}));
    // The trigger isn't used up by a transition that was held back, so it is still there for
    // later.
    EXPECT_TRUE(animator.GetBool("Damage"));
}

TEST_F(AnimationTest, PlayByNameStartsAtTheNormalisedTime) {
    Animator& animator = Rig(Controller(kFade));
    StepFrames(3);
    animator.Play("C", 0, 0.5f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("A")); // takes effect in the animation phase
    // Play keeps the order of a transition between two different states: the new one is entered
    // before the old one exits.
    EXPECT_EQ(Frame(), (Lines{"enter C", "exit A"}));
    // Frame leaves its entries in the journal, so the time given to "enter C" can be read here.
    EXPECT_FLOAT_EQ(Recorder::Journal().front().time, 0.5f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("C"));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    StepFrames(1);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + 1.0f / 60, 1e-5f);

    // Restarting the playing state leaves it first, so its last exit never follows the new entry.
    animator.Play("C", 0, 0.25f);
    // Here the order is turned round, because both lines belong to the same state.
    EXPECT_EQ(Frame(), (Lines{"exit C", "enter C"}));

    // Emptied so that the warning found below can only come from the next Play.
    Log().Clear();
    animator.Play("Missing");
    EXPECT_TRUE(Log().Contains("state \"Missing\" not found", LogLevel::Warning));
}

TEST_F(AnimationTest, SpeedZeroFreezesTimeAndCallbacksButStateSpeedZeroOnlyTime) {
    Animator& animator = Rig(Controller(R"({
      "parameters": [{"name": "PunchSpeedMultiplier", "type": "float", "default": 1}],
      "layers": [{"name": "Base", "states": [{"name": "Punch", "clip": "OneShot",
        "speedParameter": "PunchSpeedMultiplier", "behaviours": [{"type": "Recorder", "_label": "P"}]}]}]})"));
    StepFrames(4);
    // Three advances after the entering frame, about 0.05.
    const float before = animator.GetCurrentAnimatorStateInfo(0).normalizedTime;

    // The animator's own speed stops callbacks as well as time: ten frames leave the journal
    // empty.
    animator.SetSpeed(0);
    Recorder::Journal().clear();
    StepFrames(10);
    EXPECT_TRUE(Recorder::Journal().empty());
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, before);

    // The animator runs again before the state's parameter goes to 0, so only the state's speed is
    // at work. Its update is still called, but the time stands still.
    animator.SetSpeed(1);
    animator.SetFloat("PunchSpeedMultiplier", 0);
    EXPECT_EQ(Frame(), (Lines{"update P"}));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, before);

    animator.SetFloat("PunchSpeedMultiplier", 2);
    StepFrames(1);
    // A multiplier of 2 doubles the single frame's step to 2/60.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, before + 2.0f / 60, 1e-5f);
}

// Fades its layer like a dash: in while the named transition into its state runs, out after.
class LayerFader : public StateMachineBehaviour {
public:
    int _toStateHash = 0;
    std::vector<float> weights;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int layer) override {
        // While the state is being entered, the transition info already describes the way in. Its
        // name hash is kept to tell that transition from the one leading out.
        _toStateHash = animator.GetAnimatorTransitionInfo(layer).nameHash;
        animator.SetLayerWeight(layer, 0);
        weights.push_back(0);
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&, int layer) override {
        const AnimatorTransitionInfo t = animator.GetAnimatorTransitionInfo(layer);
        // Covers three cases. On the way in the hash matches and the weight is the progress. On
        // the way out it doesn't, and the weight falls as the progress rises. With no transition
        // running the hash is 0 and the progress 0, which gives full weight.
        const float weight = t.nameHash == _toStateHash ? t.normalizedTime : 1 - t.normalizedTime;
        animator.SetLayerWeight(layer, weight);
        weights.push_back(weight);
    }
};

TEST_F(AnimationTest, NamedTransitionProgressIsVisibleToTheEnteredStatesBehaviour) {
    TypeRegistry::Global().RegisterObject<LayerFader>("LayerFader");
    Animator& animator = Rig(Controller(R"({
      "parameters": [{"name": "IsDashing", "type": "bool"}],
      "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "Still"}]},
                 {"name": "Dash", "weight": 0, "states": [
        {"name": "Empty", "transitions": [{"to": "Dashing", "name": "ToDash", "duration": 0.05, "fixedDuration": true,
                                           "conditions": [{"if": "IsDashing"}]}]},
        {"name": "Dashing", "clip": "Raised", "behaviours": [{"type": "LayerFader"}],
         "transitions": [{"to": "Empty", "duration": 0.05, "fixedDuration": true, "conditions": [{"ifNot": "IsDashing"}]}]}]}]})"));
    StepFrames(2);
    animator.SetBool("IsDashing", true);
    // Starts the fade: the state is entered and the first weight, 0, is written.
    StepFrames(1);
    // Fetched from the animator because the behaviour was created from content, and the test needs
    // the copy that does the work.
    LayerFader* fader = animator.GetBehaviour<LayerFader>();
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->_toStateHash, Animator::StringToHash("ToDash"));
    EXPECT_TRUE(animator.GetAnimatorTransitionInfo(1).IsName("ToDash"));
    // 0.05 s is three frames, so the weights are 1/3, 2/3 and 1, followed by two frames at full
    // weight.
    StepFrames(5);
    // The way out begins after the state's update in the next frame, so that update still writes 1
    // before 2/3 and 1/3 follow.
    animator.SetBool("IsDashing", false);
    StepFrames(5);
    // In: 1/3 and 2/3 of 0.05 s, then 1 as it ends, 1 while dashing; out: 1 - progress.
    const std::vector<float> expected = {0, 1.0f / 3, 2.0f / 3, 1, 1, 1, 1, 2.0f / 3, 1.0f / 3};
    // More updates may follow the listed ones; only these nine are compared.
    ASSERT_GE(fader->weights.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(fader->weights[i], expected[i], 1e-4f) << i;
    EXPECT_FALSE(animator.IsInTransition(1));
    EXPECT_EQ(animator.GetAnimatorTransitionInfo(1).nameHash, 0);
}

// Swaps its animator's controller from inside a callback of the controller being replaced.
class ControllerSwapper : public StateMachineBehaviour {
public:
    // The behaviour is created by its type name, so the test can't pass it a controller directly
    // and leaves it in this static instead.
    static std::shared_ptr<AnimatorController>& Next() {
        static std::shared_ptr<AnimatorController> next;
        return next;
    }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        // Called during the animator's phase, from a state of the very controller that is to be
        // replaced.
        animator.SetController(Next());
    }
};

TEST_F(AnimationTest, ControllerSwappedByABehaviourTakesOverAfterThePhase) {
    TypeRegistry::Global().RegisterObject<ControllerSwapper>("ControllerSwapper");
    // Set before the first step, since entering "Swap" already reads it.
    ControllerSwapper::Next() = Controller(kFade);
    Animator& animator = Rig(Controller(R"({"layers": [{"name": "Base", "states": [
        {"name": "Swap", "behaviours": [{"type": "ControllerSwapper"}]}]}]})"));
    StepFrames(1);
    EXPECT_EQ(animator.GetController(), ControllerSwapper::Next().get());
    // The new controller is in place after the first step, but its default state is entered only
    // in the next frame.
    EXPECT_EQ(Frame(), (Lines{"enter A"}));
    // The static would otherwise hold the controller beyond this test.
    ControllerSwapper::Next().reset();
}

} // namespace
} // namespace Testing
