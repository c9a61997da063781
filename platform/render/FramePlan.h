#pragma once

#include "platform/core/MathTypes.h"
#include "platform/core/UiDrawList.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

#include <cstdint>
#include <vector>

namespace Platform {

class Mesh;
class RenderTexture;

// Everything one frame draws, worked out on the CPU without touching the GPU: the renderer
// only uploads and issues it. Each batch is one draw call.

// One drawn copy of a mesh: its object-to-world matrix and its material colour.
struct InstanceData {
    Matrix4 model{1.0f};
    Color color;
};

// Copies of one mesh sharing program, texture and blending, drawn as one instanced call.
struct MeshBatch {
    const Mesh* mesh = nullptr;
    ShaderKind shader = ShaderKind::Ramp;
    const Image* texture = nullptr;
    BlendMode blend = BlendMode::Opaque;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
};

// Camera-facing quads and trail ribbons, already in world space.
struct EffectVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

struct EffectBatch {
    const Image* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct CameraPass {
    const Camera* camera = nullptr;
    RenderTexture* target = nullptr; // null: the screen
    int width = 0;
    int height = 0;
    Matrix4 view{1.0f};       // world to the camera's left-handed space
    Matrix4 projection{1.0f}; // camera space to OpenGL clip space
    CameraClearFlags clear = CameraClearFlags::SolidColor;
    Color background;
    std::vector<MeshBatch> opaque;
    std::vector<MeshBatch> blended; // farthest first
    std::vector<EffectBatch> effects;
};

struct SceneLighting {
    Vector3 lightDirection{0, -1, 0};
    Color lightColor;
    Color ambient;
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor;
    float fogDensity = 0;
    float fogStart = 0;
    float fogEnd = 0;
};

struct FramePlan {
    std::vector<CameraPass> passes; // render textures first, then the screen, each by depth
    std::vector<InstanceData> instances;
    std::vector<EffectVertex> effectVertices;
    std::vector<std::uint32_t> effectIndices;
    SceneLighting lighting;
    UiDrawList ui; // drawn over the last screen pass

    int MeshDrawCalls() const;
    int DrawCalls() const;
};

// Draw calls the UI list takes: consecutive commands with the same texture share one.
int CountUiDrawCalls(const UiDrawList& ui);

} // namespace Platform
