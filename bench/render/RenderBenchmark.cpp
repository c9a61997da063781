#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Window.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

using namespace Platform;

namespace {

// Thirty fighters of twenty primitives each (600 meshes in all), an arena floor and a full
// screen of UI: what a busy level puts on screen.
class Arena {
public:
    Arena() : _engine(EngineOptions{}) {
        World& world = _engine.GetWorld();
        GameObject& cameraObject = world.CreateObject("Main Camera");
        cameraObject.GetTransform().SetPosition({18, 4, 0});
        cameraObject.GetTransform().SetEulerAngles({10, 270, 0});
        cameraObject.AddComponent<Camera>();
        world.CreateObject("Sun").AddComponent<Light>();
        auto* floor = world.CreateObject("Floor").AddComponent<MeshRenderer>();
        floor->SetPrimitive(PrimitiveType::Plane);

        std::shared_ptr<Material> skins[3];
        for (auto& skin : skins)
            skin = std::make_shared<Material>();
        const PrimitiveType parts[] = {PrimitiveType::Capsule, PrimitiveType::Sphere, PrimitiveType::Box,
                                       PrimitiveType::Cylinder};
        for (int f = 0; f < 30; ++f) {
            GameObject& fighter = world.CreateObject("Fighter");
            fighter.GetTransform().SetPosition({0, 0, static_cast<float>(f - 15) * 0.3f});
            _fighters.push_back(&fighter.GetTransform());
            for (int p = 0; p < 20; ++p) {
                GameObject& part = world.CreateObject("Part", &fighter.GetTransform());
                part.GetTransform().SetLocalPosition({0, 0.1f * static_cast<float>(p), 0});
                part.GetTransform().SetLocalScale({0.2f, 0.2f, 0.2f});
                auto* renderer = part.AddComponent<MeshRenderer>();
                renderer->SetPrimitive(parts[p % 4]);
                renderer->SetSharedMaterial(skins[f % 3]);
            }
        }
        BuildUi();
    }

    // Fighters move every frame, so every part's matrix is recomputed as in play.
    void Move(float t) {
        for (std::size_t i = 0; i < _fighters.size(); ++i) {
            Vector3 p = _fighters[i]->GetPosition();
            p.x = 0.01f * std::sin(t + static_cast<float>(i));
            _fighters[i]->SetPosition(p);
        }
    }

    Engine& GetEngine() { return _engine; }
    const UiDrawList& Ui() const { return _ui; }

private:
    // Two hundred quads over six pictures (icons, bars, buttons, glyphs), in runs.
    void BuildUi() {
        for (auto& picture : _pictures) {
            picture.width = picture.height = 4;
            picture.rgba.assign(64, 255);
        }
        for (int q = 0; q < 200; ++q) {
            const auto base = static_cast<std::uint32_t>(_ui.vertices.size());
            const float x = static_cast<float>(q % 10) * 50, y = static_cast<float>(q / 10) * 45;
            _ui.vertices.push_back({{x, y}, {0, 0}, {}});
            _ui.vertices.push_back({{x + 40, y}, {1, 0}, {}});
            _ui.vertices.push_back({{x + 40, y + 40}, {1, 1}, {}});
            _ui.vertices.push_back({{x, y + 40}, {0, 1}, {}});
            const auto first = static_cast<std::uint32_t>(_ui.indices.size());
            _ui.indices.insert(_ui.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            const Image* picture = &_pictures[static_cast<std::size_t>(q / 34)];
            _ui.commands.push_back({picture, first, 6, q / 34 == 5});
        }
    }

    Engine _engine;
    std::vector<Transform*> _fighters;
    Image _pictures[6];
    UiDrawList _ui;
};

// CPU time to work out a frame: culling, batching, instance data and the UI copy.
void BM_BuildFrame(benchmark::State& state) {
    LogCapture quiet;
    Arena arena;
    FrameBuilder builder;
    FramePlan plan;
    float t = 0;
    for (auto _ : state) {
        arena.Move(t += 0.016f);
        builder.Build(&arena.GetEngine().GetWorld(), &arena.Ui(), plan);
        benchmark::DoNotOptimize(plan.instances.data());
    }
    state.counters["meshes"] = static_cast<double>(plan.instances.size());
    state.counters["draw_calls"] = plan.DrawCalls();
}
BENCHMARK(BM_BuildFrame)->Unit(benchmark::kMicrosecond);

// The whole frame with OpenGL in a hidden window: building, uploading and issuing it, and
// waiting for the picture (glFinish), so GPU time shows too. Skipped without a display.
void BM_RenderFrameWithOpenGl(benchmark::State& state) {
    LogCapture quiet;
    Arena arena;
    WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    std::string error;
    auto window = Window::Open(options, error);
    if (!window) {
        state.SkipWithError(("no display: " + error).c_str());
        return;
    }
    GlRenderer renderer(window.get());
    renderer.SubmitUi(arena.Ui());
    float t = 0;
    for (auto _ : state) {
        arena.Move(t += 0.016f);
        renderer.RenderFrame(&arena.GetEngine().GetWorld());
        glFinish();
    }
    state.counters["draw_calls"] = renderer.LastFrameStats().drawCalls;
}
BENCHMARK(BM_RenderFrameWithOpenGl)->Unit(benchmark::kMillisecond);

} // namespace
