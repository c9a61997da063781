/*
 * Checks how controllers and clips are read from content and how an animator answers its
 * parameters. The first tests load rig templates and drive them through combos; the later ones
 * feed in faulty JSON and compare the file, object path and field that the ContentError reports.
 * The error tests are tables in which one row holds one fault, so a failure points at a single
 * rule. The last test covers calls that name a missing parameter or use the wrong type, which are
 * logged and change nothing.
 */
#include "platform/core/ContentError.h"
#include "platform/core/ContentLoader.h"
#include "tests/animation/AnimationFixture.h"

using namespace Platform;

namespace Testing {
namespace {

TEST_F(AnimationTest, ControllerFromContentDrivesATemplatesAnimator) {
    GameObject* rig = Instantiate(Resources::LoadTemplate("AnimationRig"));
    ASSERT_NE(rig, nullptr);
    Animator* animator = rig->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->GetController(), nullptr);
    EXPECT_EQ(animator->GetController()->GetName(), "Brawler");

    // One behaviour copy per animator; the machine markers count the combos.
    EXPECT_EQ(animator->GetBehaviours<ComboMarker>().size(), 2u);
    // A second rig from the same template must get its own Recorder: a shared one would mix the
    // state of two fighters.
    GameObject* other = Instantiate(Resources::LoadTemplate("AnimationRig"));
    EXPECT_NE(other->GetComponent<Animator>()->GetBehaviour<Recorder>(), animator->GetBehaviour<Recorder>());
    EXPECT_EQ(animator->GetBehaviour<Recorder>()->_label, "idle");

    // The first step enters the default state; the parameters are set after it.
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("IDLE"));
    animator->SetInteger("ComboIndex", 1);
    // With ComboIndex at 1 the punch has to lead into Combo1. One step later the fade is still
    // running, so Punch1 is read as the next state and not as the current one.
    animator->SetTrigger("Punch");
    StepFrames(1);
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).fullPath, "Base.Combo1.Punch1");
    // Leaving the combo through its exit returns to the layer's default state.
    StepSeconds(1.2f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("IDLE"));
    // The path given here leaves out the layer name, while fullPath reports it: "Combo0.Punch1" is
    // found as "Base.Combo0.Punch1".
    animator->Play("Combo0.Punch1");
    StepFrames(1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).fullPath, "Base.Combo0.Punch1");
}

// Talks to the animator on its object before the animator's own Awake has run.
class EarlyAnimatorUser : public Component {
public:
    std::size_t combos = 0;
    // Writes parameters and asks for behaviours at the earliest moment a component can. The
    // results are kept in combos for the test to read after Instantiate has returned.
    void Awake() override {
        Animator* animator = GetComponent<Animator>();
        animator->SetFloat("PunchSpeedMultiplier", 0.5f);
        animator->SetTrigger("Punch");
        combos = animator->GetBehaviours<ComboMarker>().size();
    }
};

TEST_F(AnimationTest, AnimatorAnswersComponentsThatWakeBeforeIt) {
    TypeRegistry::Global().RegisterComponent<EarlyAnimatorUser>("EarlyAnimatorUser");
    GameObject* rig = Instantiate(Resources::LoadTemplate("AnimationRigWithSetter"));
    ASSERT_NE(rig, nullptr);
    // Both markers were found from within Awake, so the animator had its behaviours ready before
    // its own Awake.
    EXPECT_EQ(rig->GetComponent<EarlyAnimatorUser>()->combos, 2u);
    StepFrames(1);
    Animator* animator = rig->GetComponent<Animator>();
    EXPECT_FLOAT_EQ(animator->GetFloat("PunchSpeedMultiplier"), 0.5f);
    EXPECT_TRUE(animator->IsInTransition(0)); // the early trigger was kept and consumed
    // GetBool on a trigger tells whether it is still pending; the transition that took it has
    // cleared it.
    EXPECT_FALSE(animator->GetBool("Punch"));
    // This warning in the log would mean that the early setters ran before the animator knew its
    // parameters.
    EXPECT_FALSE(Log().Contains("does not exist", LogLevel::Warning));
}

// A controller that exists but names an unknown clip throws, and the error leads from the file
// down to the field. A controller that isn't there at all gives null without an error.
TEST_F(AnimationTest, BrokenControllerFileNamesTheFile) {
    try {
        Resources::Load<AnimatorController>("BrokenClip");
        FAIL() << "expected a content error";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.File(), "animation/controllers/BrokenClip.json");
        EXPECT_EQ(e.ObjectPath(), "BrokenClip.layers[0].states[0]");
        EXPECT_EQ(e.Field(), "clip");
        // The message has to hold the bad value too, since the path and field only say where it
        // stands.
        EXPECT_NE(std::string(e.what()).find("NoSuchClip"), std::string::npos);
    }
    EXPECT_EQ(Resources::Load<AnimatorController>("NotThere"), nullptr);
}

TEST_F(AnimationTest, BadControllerContentIsAnErrorNamingControllerAndField) {
    // One parameter of each kind used below, shared by the rows. A condition on "Level" therefore
    // fails for its type and not because the name is unknown.
    const std::string parameters =
        R"("parameters": [{"name": "Flag", "type": "bool"}, {"name": "Level", "type": "int"},
                                                     {"name": "Go", "type": "trigger"}],)";
    // state is the JSON of a single state; the other three fields are what the error must report
    // for it. message needs to be only a part of the full text.
    struct Row {
        const char* state;
        const char* path;
        const char* field;
        const char* message;
    };
    // Rows that test a condition send the transition from "S" to "S", a target that exists, so the
    // condition is the only fault. The last row has neither conditions nor an exit time and would
    // have no moment to fire.
    const std::vector<Row> rows = {
        {R"({"name": "S", "transitions": [{"to": "Nowhere", "conditions": [{"if": "Go"}]}]})",
         "Test.layers[0].states[0].transitions[0]", "to", "unknown state \"Nowhere\""},
        {R"({"name": "S", "transitions": [{"to": "S", "conditions": [{"if": "Missing"}]}]})",
         "Test.layers[0].states[0].transitions[0].conditions[0]", "if", "unknown parameter \"Missing\""},
        {R"({"name": "S", "clip": "NoClip"})", "Test.layers[0].states[0]", "clip", "unknown clip"},
        {R"({"name": "S", "behaviours": [{"type": "NoSuchBehaviour"}]})",
         "Test.layers[0].states[0].behaviours[0]", "type", "unknown state behaviour type"},
        {R"({"name": "S", "behaviours": [{"type": "Recorder", "_labl": "x"}]})",
         "Test.layers[0].states[0].behaviours[0]", "_labl", "unknown field"},
        {R"({"name": "S", "transitions": [{"to": "S", "conditions": [{"parameter": "Flag", "greater": 1}]}]})",
         "Test.layers[0].states[0].transitions[0].conditions[0]", "parameter", "int or float"},
        {R"({"name": "S", "transitions": [{"to": "S", "conditions": [{"if": "Level"}]}]})",
         "Test.layers[0].states[0].transitions[0].conditions[0]", "if", "bool or trigger"},
        {R"({"name": "S", "transitions": [{"to": "S", "conditions": [{"ifNot": "Go"}]}]})",
         "Test.layers[0].states[0].transitions[0].conditions[0]", "ifNot", "bool parameter"},
        {R"({"name": "S", "speedParameter": "Flag"})", "Test.layers[0].states[0]", "speedParameter", "float"},
        {R"({"name": "S", "transitions": [{"to": "S"}]})", "Test.layers[0].states[0].transitions[0]",
         "conditions", "conditions or an exit time"},
    };
    for (const Row& row : rows) {
        // The state is put alone into a single layer, which is why each expected path begins with
        // "Test.layers[0].states[0]".
        const std::string json =
            "{" + parameters + R"("layers": [{"name": "Base", "states": [)" + row.state + "]}]}";
        try {
            Controller(json);
            // ADD_FAILURE lets the loop go on, so one accepted row doesn't hide the results of the
            // others.
            ADD_FAILURE() << "accepted: " << row.state;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), "test.json");
            EXPECT_EQ(e.ObjectPath(), row.path) << row.state;
            EXPECT_EQ(e.Field(), row.field) << row.state;
            EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos) << e.what();
        }
    }
}

// Bones are keyed by name, so the path ends in the bone's name instead of an index. The index of a
// bad key is part of the field: "rotation[1]" is the second rotation key.
TEST_F(AnimationTest, BadClipContentIsAnErrorNamingBoneAndChannel) {
    struct Row {
        const char* json;
        const char* path;
        const char* field;
    };
    // The faults in order: a second key at the time of the first, a key with three numbers instead
    // of four, an unknown channel, a root key at 2 in a clip of length 1, a length of zero, a
    // length too large and an unknown field.
    const std::vector<Row> rows = {
        {R"({"length": 1, "bones": {"Arm": {"rotation": [[0, 0, 0, 0], [0, 10, 0, 0]]}}})", "Walk.bones.Arm",
         "rotation[1]"},
        {R"({"length": 1, "bones": {"Arm": {"rotation": [[0, 0, 0]]}}})", "Walk.bones.Arm", "rotation[0]"},
        {R"({"length": 1, "bones": {"Arm": {"twist": [[0, 0, 0, 0]]}}})", "Walk.bones.Arm", "twist"},
        {R"({"length": 1, "rootPosition": [[2, 0, 0, 1]]})", "Walk", "rootPosition[0]"},
        {R"({"length": 0})", "Walk", "length"},
        {R"({"length": 1e39})", "Walk", "length"}, // no float holds it
        {R"({"length": 1, "looping": true})", "Walk", "looping"},
    };
    for (const Row& row : rows) {
        try {
            AnimationClip::FromJson(nlohmann::json::parse(row.json), "Walk", "Walk.json");
            ADD_FAILURE() << "accepted: " << row.json;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), "Walk.json");
            EXPECT_EQ(e.ObjectPath(), row.path) << row.json;
            EXPECT_EQ(e.Field(), row.field) << row.json;
        }
    }
}

TEST_F(AnimationTest, UnknownParametersAreWarnedAndChangeNothing) {
    Animator& animator = Rig(Controller(R"({"parameters": [{"name": "Speed", "type": "float", "default": 2}],
        "layers": [{"name": "Base", "states": [{"name": "S"}]}]})"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 2.0f);
    // "Speed" is a float, so setting it as an integer is refused instead of converted: the 3 is
    // dropped and the default of 2 stays.
    animator.SetInteger("Speed", 3);
    animator.SetBool("Missing", true);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 2.0f);
    // Reading a parameter that doesn't exist gives false, and the earlier SetBool didn't create
    // it.
    EXPECT_FALSE(animator.GetBool("Missing"));
    EXPECT_TRUE(Log().Contains("parameter \"Speed\" is not of type int", LogLevel::Warning));
    EXPECT_TRUE(Log().Contains("parameter \"Missing\" does not exist", LogLevel::Warning));
    // The hash of a name reaches the same parameter as the name itself, here with the matching
    // type.
    animator.SetFloat(Animator::StringToHash("Speed"), 5);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 5.0f);
}

} // namespace
} // namespace Testing
