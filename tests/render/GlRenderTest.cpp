#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "tests/render/RenderTest.h"

#include <filesystem>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace Platform;

namespace {

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const Image& image, int x, int y) {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) *
        4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

// Draws a real frame with OpenGL into a hidden window (offscreen on machines without a screen):
// a lit red capsule in front of a grey background, a green UI square bottom-left and, top-right,
// a UI image showing what a second camera draws into a texture (its blue background).
class GlRenderTest : public Testing::RenderTest {
protected:
#if defined(__SANITIZE_ADDRESS__)
    // The display stack (D-Bus, the GL driver) keeps allocations until exit, after the driver is
    // unloaded, so the leak checker cannot tell them from ours; it skips what these tests allocate.
    GlRenderTest() {
        __lsan_disable();
    }
    ~GlRenderTest() override {
        __lsan_enable();
    }
#endif

    void SetUp() override {
        WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        std::string error;
        auto system = RenderSystem::CreateWindowed(options, error);
        // Without a display SDL draws offscreen (EGL on Mesa); a machine that cannot do either fails.
        if (!system) FAIL() << "cannot render with OpenGL: " << error;
        _system = &GetEngine().AddSystem(std::move(system));
        BuildScene();
    }

    void BuildScene() {
        GameObject& cameraObject = CreateObject("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -5});
        auto* camera = cameraObject.AddComponent<Camera>();
        camera->SetBackgroundColor({0.2f, 0.2f, 0.2f, 1});

        // Light travelling toward +x: the capsule's left side (seen from the camera) is lit.
        GameObject& lightObject = CreateObject("Sun");
        lightObject.GetTransform().SetEulerAngles({0, 90, 0});
        lightObject.AddComponent<Light>();

        auto red = std::make_shared<Material>("Red");
        red->SetColor({1, 0, 0, 1});
        auto* capsule = CreateObject("Capsule").AddComponent<MeshRenderer>();
        capsule->SetPrimitive(PrimitiveType::Capsule);
        capsule->SetSharedMaterial(red);

        _preview = std::make_shared<RenderTexture>(64, 64);
        GameObject& previewObject = CreateObject("Preview Camera");
        previewObject.GetTransform().SetPosition({0, 0, 10}); // looks away from the capsule
        auto* preview = previewObject.AddComponent<Camera>();
        preview->SetBackgroundColor({0, 0, 1, 1});
        preview->SetTargetTexture(_preview);

        UiDrawList ui;
        AddQuad(ui, {0, 0}, {100, 100}, {0, 1, 0, 1}, nullptr);
        AddQuad(ui, {440, 860}, {540, 960}, {1, 1, 1, 1}, &_preview->GetImage());
        Renderer::Current().SubmitUi(ui);
    }

    static void AddQuad(UiDrawList& ui, Vector2 low, Vector2 high, Color color, const Image* texture) {
        const auto base = static_cast<std::uint32_t>(ui.vertices.size());
        ui.vertices.push_back({low, {0, 0}, color});
        ui.vertices.push_back({{high.x, low.y}, {1, 0}, color});
        ui.vertices.push_back({high, {1, 1}, color});
        ui.vertices.push_back({{low.x, high.y}, {0, 1}, color});
        const auto first = static_cast<std::uint32_t>(ui.indices.size());
        ui.indices.insert(ui.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        ui.commands.push_back({texture, first, 6, false});
    }

    Image Frame() {
        StepFrames(1);
        Image frame;
        EXPECT_TRUE(Renderer::Current().ReadLastFrame(frame));
        return frame;
    }

    RenderSystem* _system = nullptr;
    std::shared_ptr<RenderTexture> _preview;
};

TEST_F(GlRenderTest, ScreenshotShowsTheLitCapsuleTheUiAndTheRenderTexture) {
    const Image frame = Frame();
    ASSERT_EQ(frame.width, 540);
    ASSERT_EQ(frame.height, 960);
    const Rgb lit = PixelAt(frame, 230, 480);
    const Rgb shaded = PixelAt(frame, 310, 480);
    EXPECT_GT(lit.r, 180);
    EXPECT_LT(lit.g, 60);
    EXPECT_LT(lit.b, 60);
    EXPECT_GT(lit.r, shaded.r + 60) << "the ramp puts the side away from the light in shadow";
    const Rgb background = PixelAt(frame, 400, 200);
    EXPECT_NEAR(background.r, 51, 2);
    EXPECT_NEAR(background.g, 51, 2);
    const Rgb square = PixelAt(frame, 50, 50);
    EXPECT_EQ(square.g, 255);
    EXPECT_EQ(square.r, 0);
    const Rgb previewPixel = PixelAt(frame, 490, 910);
    EXPECT_EQ(previewPixel.b, 255);
    EXPECT_EQ(previewPixel.r, 0);

    RenderStats stats = Renderer::Current().LastFrameStats();
    EXPECT_EQ(stats.cameraPasses, 2);
    EXPECT_EQ(stats.drawCalls, 3); // the capsule and two UI pictures

    // The PNG holds the same picture the right way up.
    const auto path = DataDirectory() / "shot.png";
    std::string error;
    ASSERT_TRUE(SaveScreenshot(path.string(), &error)) << error;
    auto decoded = Texture::LoadFile(path.string(), "shot.png");
    const Image& png = decoded->GetImage();
    ASSERT_EQ(png.width, 540);
    EXPECT_EQ(PixelAt(png, 490, 910).b, 255);
    EXPECT_EQ(PixelAt(png, 50, 50).g, 255);
    EXPECT_EQ(PixelAt(png, 230, 480).r, lit.r);
}

TEST_F(GlRenderTest, FogCoversWhatLiesBeyondItsEnd) {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogColor({1, 1, 1, 1});
    RenderSettings::SetFogStartDistance(0);
    RenderSettings::SetFogEndDistance(2); // the capsule stands 4.5 m away
    const Rgb fogged = PixelAt(Frame(), 230, 480);
    EXPECT_GT(fogged.g, 250);
    RenderSettings::SetFogMode(FogMode::Exponential);
    RenderSettings::SetFogDensity(0.0f);
    EXPECT_LT(PixelAt(Frame(), 230, 480).g, 60);
}

TEST_F(GlRenderTest, RampVariablesChangeTheShading) {
    const Rgb before = PixelAt(Frame(), 230, 480);
    Shader::SetGlobalFloat("_RampLightMax", 0.1f);
    const Rgb after = PixelAt(Frame(), 230, 480);
    EXPECT_LT(after.r, before.r - 60);
}

} // namespace
