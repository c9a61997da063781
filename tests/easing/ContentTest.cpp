/*
 * Checks that easing components get their settings from scene content. Each test hands a small
 * piece of JSON to Load, which builds a scene from it in the test's world, and then reads the
 * fields of the components that came out. One test also runs the wired objects, so the path from a
 * script through an ease to a scale listener is covered. The others look at the defaults for
 * omitted fields and at the error for a wrong curve name.
 */
#include "easing/EaseFloat.h"
#include "easing/EaseScale.h"
#include "easing/EasingTypes.h"
#include "easing/ExecuteScripts.h"
#include "easing/FloatToVectorLerp.h"
#include "platform/core/ContentError.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Scene.h"
#include "tests/support/EngineTest.h"

using namespace Tovel::EasingUtils;

namespace {

class EasingContentTest : public Testing::EngineTest {
protected:
    // The loader finds components by their type name, so the easing types must be registered
    // before the first Load.
    EasingContentTest() { RegisterEasingTypes(); }

    Platform::Scene& Load(const char* json) {
        Platform::Scene& scene = GetWorld().CreateScene("Easing", -1);
        // The content is parsed from the string; the path is only passed along with it, and no
        // file is opened here.
        Platform::ContentLoader::LoadSceneFromJson(nlohmann::json::parse(json), "scenes/Easing.json", scene,
                                                   GetWorld());
        return scene;
    }
};

TEST_F(EasingContentTest, DesignerFieldsAndWiringComeFromContent) {
    Platform::Scene& scene = Load(R"({"objects": [
        {"name": "Bar", "components": [
            {"type": "EaseFloat", "startValue": 0, "endValue": 2,
             "executableSettings": {"mode": "StraightAndReverse", "changeOnly": true},
             "settings": {"straightFunction": "Linear", "reverseFunction": 24, "time": 0.5, "unscaledTime": true,
                          "reverseIsCustom": true,
                          "reverseCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}},
             "onValueChanged": [{"target": "Bar", "component": "FloatToScaleLerp", "method": "FloatChanged"}]},
            {"type": "FloatToScaleLerp", "startValue": [1, 1, 1], "endValue": [2, 2, 2]}]},
        {"name": "Button", "components": [
            {"type": "ExecuteScripts", "executables": ["Bar"]}]}]})");
    Platform::GameObject& bar = *scene.GetRootGameObjects().at(0);
    auto& ease = *bar.GetComponent<EaseFloat>();
    EXPECT_EQ(ease.executableSettings.mode, Executable::Mode::StraightAndReverse);
    EXPECT_TRUE(ease.executableSettings.changeOnly);
    EXPECT_EQ(ease.settings.straightFunction, Ease::Linear);
    // The content gives this curve as the number 24 and the straight one as a name, so both
    // spellings are covered.
    EXPECT_EQ(ease.settings.reverseFunction, Ease::EaseOutBounce);
    EXPECT_FLOAT_EQ(ease.settings.time, 0.5f);
    EXPECT_TRUE(ease.settings.unscaledTime);
    ASSERT_EQ(ease.settings.reverseCurve.keys.size(), 2u);

    auto& scripts = *scene.GetRootGameObjects().at(1)->GetComponent<ExecuteScripts>();
    ASSERT_EQ(scripts.executables.size(), 1u);
    // The content names only the object "Bar", and the reference must resolve to its EaseFloat,
    // not to the scale listener beside it.
    EXPECT_EQ(scripts.executables[0].Get(), &ease);
    scripts.Execute(true);
    // The ease takes 0.5 s, so one second lets it finish on its end value of 2. As that lies above
    // 1, the listener has to go on past its own end value.
    StepSeconds(1);
    EXPECT_EQ(ease.CurrentValue(), 2.0f);
    // The value 2 reached the scale listener through the wired event: 1 + (2 - 1) * 2.
    EXPECT_EQ(bar.GetTransform().GetLocalScale(), Platform::Vector3(3));
}

TEST_F(EasingContentTest, DefaultsHoldForFieldsContentLeavesOut) {
    Platform::Scene& scene = Load(R"({"objects": [{"name": "Pop", "components": [{"type": "EaseScale"}]}]})");
    auto& scale = *scene.GetRootGameObjects().at(0)->GetComponent<EaseScale>();
    EXPECT_EQ(scale.executableSettings.mode, Executable::Mode::Straight);
    EXPECT_EQ(scale.settings.straightFunction, Ease::EaseInQuart);
    EXPECT_EQ(scale.settings.reverseFunction, Ease::EaseOutQuart);
    EXPECT_EQ(scale.settings.time, 1.0f);
    // The default curve is a straight line, so 0.3 gives 0.3.
    EXPECT_FLOAT_EQ(scale.settings.straightCurve.Evaluate(0.3f), 0.3f);
    EXPECT_TRUE(scale.overrideScaleOnStart);
}

TEST_F(EasingContentTest, AMisspelledCurveNameIsAContentError) {
    try {
        Load(R"({"objects": [{"name": "Bad", "components": [
            {"type": "EaseFloat", "settings": {"straightFunction": "EaseInQaud"}}]}]})");
        FAIL() << "expected a content error";
    } catch (const Platform::ContentError& e) {
        EXPECT_EQ(e.ObjectPath(), "Bad");
        // The field path carries the component's index and each nested key, which leads a designer
        // to the exact entry.
        EXPECT_EQ(e.Field(), "components[0].settings.straightFunction");
        EXPECT_NE(std::string(e.what()).find("EaseInQaud"), std::string::npos) << e.what();
    }
}

} // namespace
