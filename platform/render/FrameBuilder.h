#pragma once

#include "platform/render/FramePlan.h"

#include <vector>

namespace Platform {

class World;

// Turns the enabled cameras, mesh renderers, particle systems and trails of a world into a
// frame plan: culls what no camera sees, groups equal meshes and materials into instanced
// batches, sorts blended ones back to front and builds the camera-facing effect quads.
class FrameBuilder {
public:
    // world null: every world's components.
    void Build(const World* world, const UiDrawList* ui, FramePlan& plan);

private:
    struct Entry {
        const Mesh* mesh;
        ShaderKind shader;
        const Image* texture;
        BlendMode blend;
        float depth;
        const Matrix4* model;
        Color color;
    };
    void BuildPass(const World* world, const Camera& camera, FramePlan& plan, CameraPass& pass);
    void AddMeshes(const World* world, const Camera& camera, FramePlan& plan, CameraPass& pass);
    void AddEffects(const World* world, const Camera& camera, FramePlan& plan, CameraPass& pass);
    static void Lighting(const World* world, SceneLighting& lighting);

    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _order;
};

} // namespace Platform
