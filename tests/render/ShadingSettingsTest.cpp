/*
 * Checks how ramp settings assets reach the global shader variables and how a level's lighting
 * component reaches the scene's fog settings. Both targets are global state that outlives a test:
 * the base fixture clears the shader variables and the fog, and this fixture also drops cached
 * assets and the settings instance. Tests then load or push values and read the globals back by
 * name.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/StartupHooks.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"
#include "presentation/LevelLightingSettings.h"
#include "presentation/PresentationTypes.h"
#include "presentation/ramp/RampRenderSettings.h"
#include "tests/render/RenderTest.h"

using namespace Platform;
using Tovel::RampShading::RampRenderSettings;
using Tovel::RampShading::RampSettings;

namespace {

class ShadingSettingsTest : public Testing::RenderTest {
protected:
    ShadingSettingsTest() {
        Brakka::RegisterPresentationTypes();
        // A cached asset would not be loaded again, and loading is what makes it write its
        // variables. Clearing the cache and the static instance makes every test start with a real
        // load.
        Resources::ClearCache();
        RampRenderSettings::instance.reset();
    }
    // Runs before the base destructor, so the asset is released while the engine is still there.
    ~ShadingSettingsTest() override { RampRenderSettings::instance.reset(); }
};

TEST_F(ShadingSettingsTest, DefaultAssetPushesItsValuesWithHalvedClips) {
    RampRenderSettings::InitializeShaders();
    ASSERT_NE(RampRenderSettings::instance, nullptr);
    EXPECT_EQ(Shader::GetGlobalInt("_RampAttenPow"), 2);
    EXPECT_EQ(Shader::GetGlobalColor("_RampSelfShadowColor"), (Color{0, 0, 0.05660379f, 1}));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_RampLightMin"), 0.1f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_RampLightMax"), 1);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_RampShadowIntencity"), 0.75f);
    // Both shadow clips are written at half their value, so 0.25 comes from a setting of 0.5.
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_RampShadowMapClip"), 0.25f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_RampRealtimeShadowClip"), 0);
    // The seven variables read above are the whole set; an extra or misspelt one would change the
    // count.
    EXPECT_EQ(Shader::Globals().size(), 7u);
}

TEST_F(ShadingSettingsTest, LoadingTheAssetPushesItsValues) {
    // Loading alone (the asset being enabled) writes the variables, before any explicit push.
    auto asset = Resources::Load<RampRenderSettings>("Tuned");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(Shader::GetGlobalInt("_RampAttenPow"), 4);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_RampShadowMapClip"), 0.3f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_RampRealtimeShadowClip"), 0.1f);
    EXPECT_EQ(Shader::GetGlobalColor("_RampSelfShadowColor"), (Color{0.2f, 0.1f, 0.3f, 1}));
}

TEST_F(ShadingSettingsTest, MissingAssetLogsAndLeavesTheShadersAlone) {
    // Moves the content root to a folder where the settings cannot be found.
    Resources::SetContentRoot(std::filesystem::path(BRAKKA_TEST_CONTENT_DIR) / "render" / "scenes");
    RampRenderSettings::InitializeShaders();
    EXPECT_TRUE(Log().Contains("Can't find ramp settings in resources", LogLevel::Error));
    // Nothing at all is written, not even fallback values.
    EXPECT_TRUE(Shader::Globals().empty());
    // Still missing: the next call looks again rather than caching the absence.
    Resources::SetContentRoot(std::filesystem::path(BRAKKA_TEST_CONTENT_DIR) / "render");
    // Works without a reset in between, since the failed lookup left no instance behind.
    EXPECT_NE(RampRenderSettings::GetInstance(), nullptr);
}

TEST_F(ShadingSettingsTest, StaticOverloadWritesTheSameVariables) {
    // Takes the values as arguments, with no asset involved. The clips of 1.0 and 0.8 arrive
    // halved, as 0.5 and 0.4.
    RampSettings::UpdateShaderSettings(3, 0.2f, 0.9f, 0.5f, 1.0f, 0.8f, Color{1, 0, 0, 1});
    EXPECT_EQ(Shader::GetGlobalInt("_RampAttenPow"), 3);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_RampLightMax"), 0.9f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_RampShadowMapClip"), 0.5f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_RampRealtimeShadowClip"), 0.4f);
}

// One level's fog file and the settings expected after it is applied. A value the mode does not
// use is listed with its default.
struct FogCase {
    const char* scene;
    bool fog;
    FogMode mode;
    float density, start, end; // expected afterwards
};

// The scene settings start from density 0.01, start 0, end 300 (the defaults).
TEST_F(ShadingSettingsTest, LevelLightingSetsOnlyTheValuesItsFogModeUses) {
    // Linear fog sets start and end and leaves density at 0.01; the exponential modes set density
    // and leave the distances at 0 and 300.
    const FogCase cases[] = {
        {"FogLinear", true, FogMode::Linear, 0.01f, 5, 40},
        {"FogExponential", true, FogMode::Exponential, 0.2f, 0, 300},
        {"FogExponentialSquared", true, FogMode::ExponentialSquared, 0.05f, 0, 300},
        {"FogOff", false, FogMode::Linear, 0.01f, 2, 8}, // values set even with the fog off
    };
    for (const FogCase& c : cases) {
        // Without this, values would carry over between cases: the distances 5 and 40 from the
        // linear case would remain where the exponential one expects 0 and 300.
        RenderSettings::Reset();
        GameObject& level = CreateObject(c.scene);
        auto* lighting = level.AddComponent<Brakka::LevelLightingSettings>();
        // The component is added by hand, so its fields are filled through the type registry's
        // reader from a JSON file.
        const auto* info = TypeRegistry::Global().Find<Brakka::LevelLightingSettings>();
        ASSERT_NE(info, nullptr);
        LoadContext ctx(c.scene, &GetWorld());
        info->fields->Read(
            lighting,
            Resources::ReadJson(Resources::ContentRoot() / "fog" / (std::string(c.scene) + ".json")), ctx,
            {"type"});
        // The fields must be read before this step, or the component would start with its
        // defaults. Levels from earlier cases are still in the world, but they have already
        // started and do not apply their fog again.
        StepFrames(1); // applied when the component starts
        EXPECT_EQ(RenderSettings::GetFog(), c.fog) << c.scene;
        // The mode is expected even when the fog is off, so a level can set up fog that is
        // switched on later.
        EXPECT_EQ(RenderSettings::GetFogMode(), c.mode) << c.scene;
        EXPECT_EQ(RenderSettings::GetFogColor(), (Color{0.1f, 0.2f, 0.3f, 1})) << c.scene;
        EXPECT_FLOAT_EQ(RenderSettings::GetFogDensity(), c.density) << c.scene;
        EXPECT_FLOAT_EQ(RenderSettings::GetFogStartDistance(), c.start) << c.scene;
        EXPECT_FLOAT_EQ(RenderSettings::GetFogEndDistance(), c.end) << c.scene;
    }
}

} // namespace
