#pragma once

#include "platform/render/FrameBuilder.h"
#include "platform/render/Renderer.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform {

class Window;

// The OpenGL 3.3 core renderer. Every frame is drawn into an offscreen picture the size of the
// window and then copied to the window, so the last frame can be read back at any time (the
// screenshot). Needs a current context (the window's) for its whole life.
class GlRenderer : public Renderer {
public:
    // window may be null: frames are drawn offscreen only, at the screen size of the input.
    explicit GlRenderer(Window* window);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void SubmitUi(const UiDrawList& ui) override { _ui = ui; }
    const UiDrawList& SubmittedUi() const override { return _ui; }
    void RenderFrame(const World* world) override;
    RenderStats LastFrameStats() const override { return _stats; }
    bool ReadLastFrame(Image& out) override;
    bool IsHeadless() const override { return false; }

    const FramePlan& LastPlan() const { return _plan; }

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
        std::uint64_t version = ~0ull;
    };
    struct GpuTexture {
        unsigned id = 0;
        std::uint64_t version = ~0ull;
        int width = 0, height = 0;
    };
    struct Target {
        unsigned fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    struct GlobalUniform {
        std::string name;
        int location;
    };
    struct Program {
        unsigned id = 0;
        int view = -1, projection = -1, texture = -1, lightDirection = -1, lightColor = -1, ambient = -1;
        int fogMode = -1, fogColor = -1, fogParams = -1, screen = -1, alphaTexture = -1;
        std::vector<GlobalUniform> globals; // every uniform a global shader variable may feed
    };

    Program Link(const char* vertex, const char* fragment, const char* defines);
    void SetRampDefaults(const Program& program);
    void ApplyGlobals(const Program& program);
    void SetCommonUniforms(const Program& program, const CameraPass& pass);
    GpuMesh& MeshOf(const Mesh& mesh);
    unsigned TextureOf(const Image* image);
    void EnsureTarget(Target& target, int width, int height);
    void DrawPass(const CameraPass& pass);
    void DrawMeshBatches(const CameraPass& pass, const std::vector<MeshBatch>& batches);
    void DrawEffects(const CameraPass& pass);
    void DrawUi(int width, int height);
    void SetBlend(BlendMode mode);

    Window* _window;
    FrameBuilder _builder;
    FramePlan _plan;
    UiDrawList _ui;
    RenderStats _stats;
    Program _ramp, _unlit, _effect, _uiProgram;
    unsigned _instanceBuffer = 0;
    unsigned _effectVao = 0, _effectVbo = 0, _effectEbo = 0;
    unsigned _uiVao = 0, _uiVbo = 0, _uiEbo = 0;
    unsigned _white = 0;
    Target _frame;
    bool _frameDrawn = false;
    std::unordered_map<std::uint64_t, GpuMesh> _meshes;        // by mesh identity
    std::unordered_map<const Image*, GpuTexture> _textures;    // by picture
    std::unordered_map<std::uint64_t, Target> _renderTextures; // by render texture identity
};

} // namespace Platform
