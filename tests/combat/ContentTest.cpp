/*
 * Checks that faulty scene content is refused with an error that names the file, the object, the
 * field and the reason. Each case supplies the components of a single object, which the test wraps
 * into a scene, loads and compares with the ContentError it catches. The cases differ only in
 * their data, so a further check needs just another entry in the list.
 */
#include "platform/core/ContentError.h"
#include "tests/combat/CombatTest.h"

#include <nlohmann/json.hpp>

using namespace Platform;

namespace {

struct BadContent {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    // A comma-separated run of JSON objects without the enclosing brackets; the test adds those.
    const char* components;
    // The path counts from 0 within components: a DashToEnemy listed third is components[2].
    const char* field;
    // Only a part of the error's text, so the wording around it may change.
    const char* message;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const BadContent& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already brings its own test base, so only the parameter interface is added;
// TestWithParam would bring a second one.
class CombatContentErrors : public Testing::CombatTest, public ::testing::WithParamInterface<BadContent> {};

TEST_P(CombatContentErrors, NameTheFileTheObjectAndTheField) {
    const BadContent c = GetParam();
    const std::string json =
        std::string(R"({"objects":[{"name":"Hero","components":[)") + c.components + "]}]}";
    try {
        Scene& scene = GetWorld().CreateScene("Bad", -1);
        // The JSON is passed in already parsed; the path is the file name the error must report.
        ContentLoader::LoadSceneFromJson(nlohmann::json::parse(json), "scenes/Bad.json", scene, GetWorld());
        // Reached only if loading succeeds. FAIL returns from the test and does not throw, so the
        // handler below never sees it.
        FAIL() << "expected a content error";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.File(), "scenes/Bad.json");
        EXPECT_EQ(e.ObjectPath(), "Hero") << e.what();
        EXPECT_EQ(e.Field(), c.field) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CombatContentErrors,
    ::testing::Values(BadContent{"DashWithoutSpeed",
                                 R"({"type":"MotionSolver"},{"type":"UnitAim"},
                      {"type":"DashToEnemy","_aim":"Hero","_motionSolver":"Hero","_dashSpeed":0})",
                                 "components[2]._dashSpeed", "must be greater than 0"},
                      BadContent{"NegativeSequence", R"({"type":"ComboSequenceHandler","_sequenceSize":-1})",
                                 "components[0]._sequenceSize", "must not be negative"},
                      BadContent{"DeathWithoutRagdoll",
                                 R"({"type":"Unit"},{"type":"UnitDeathHandler","_unit":"Hero"})",
                                 "components[1]._ragdoll", "is required"},
                      BadContent{"DamageWithoutActions",
                                 R"({"type":"Unit"},{"type":"AnimationDamage","_unit":"Hero"})",
                                 "components[1]._actionProcessor", "is required"},
                      BadContent{"UnknownInputSide", R"({"type":"InputTrigger","_area":"Up"})",
                                 "components[0]._area", "Up"},
                      BadContent{"SuperPunchWithoutItsAction",
                                 R"({"type":"Animator"},{"type":"SuperPunchHolder","_unitAnimator":"Hero"})",
                                 "components[1]._punchConfig", "is required"},
                      BadContent{"WeaponOfNegativeReach", R"({"type":"UnitWeaponizer","_range":-0.8})",
                                 "components[0]._range", "must not be negative"}),
    [](const ::testing::TestParamInfo<BadContent>& info) { return std::string(info.param.name); });

} // namespace
