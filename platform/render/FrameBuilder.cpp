/*
 * Turns the enabled cameras, renderers, particle systems and trails into a plan of draw calls
 * without drawing anything itself. Build resets the shared buffers, fills in the lighting, orders
 * the cameras and then builds one pass for each. A pass culls and sorts meshes into instanced
 * batches, then writes particles and trails as triangles. All passes append to the same instance,
 * vertex and index arrays, and batches refer to them by offset, so data already added must not
 * move while a plan is being built.
 */
#include "platform/render/FrameBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace Platform {

int CountUiDrawCalls(const UiDrawList& ui) {
    int calls = 0;
    const UiDrawCommand* previous = nullptr;
    for (const auto& command : ui.commands) {
        // An empty command is skipped without becoming the previous one, so it does not split a
        // run that could be one call.
        if (command.indexCount == 0) continue;
        if (!previous || previous->texture != command.texture ||
            previous->alphaTexture != command.alphaTexture ||
            previous->firstIndex + previous->indexCount != command.firstIndex) {
            ++calls;
        }
        previous = &command;
    }
    return calls;
}

int FramePlan::MeshDrawCalls() const {
    int calls = 0;
    for (const auto& pass : passes)
        calls += static_cast<int>(pass.opaque.size() + pass.blended.size());
    // A batch is one call however many instances it holds.
    return calls;
}

int FramePlan::DrawCalls() const {
    int calls = MeshDrawCalls() + CountUiDrawCalls(ui);
    for (const auto& pass : passes)
        calls += static_cast<int>(pass.effects.size());
    return calls;
}

namespace {

bool Visible(const Component& component, const World* world, unsigned cullingMask) {
    const GameObject& object = component.GetGameObject();
    // A null world accepts objects from every world.
    if (world && &object.GetWorld() != world) return false;
    if (!component.IsActiveAndEnabled()) return false;
    // The mask keeps the shift below 32, beyond which it would be undefined. Layer 3 tests the bit
    // with value 8.
    return (cullingMask >> (object.GetLayer() & 31)) & 1u;
}

// The six planes of a view frustum, each as (normal, distance) with the inside positive.
using Frustum = std::array<Vector4, 6>;

Frustum FrustumOf(const Matrix4& clipFromWorld) {
    // GLM stores columns, so transposing makes m[i] a row of the matrix. A point is inside when -w
    // <= x <= w, and likewise for y and z; row 3 plus or minus another row states each of these
    // bounds as a plane.
    const Matrix4 m = glm::transpose(clipFromWorld);
    Frustum planes{m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // Dividing by the normal's length makes a plane's result a distance in world units, which
    // SphereInside needs to compare it with a radius.
    for (auto& p : planes)
        p /= glm::length(Vector3(p));
    return planes;
}

bool SphereInside(const Frustum& frustum, const Vector3& centre, float radius) {
    for (const auto& p : frustum) {
        // Rejects just those spheres lying wholly behind one plane. A sphere outside near a corner
        // may still pass, which costs a draw but never drops something visible.
        if (glm::dot(Vector3(p), centre) + p.w < -radius) return false;
    }
    return true;
}

float MaxScale(const Matrix4& m) {
    // The lengths of the first three columns are the scales along the axes. Taking the largest
    // keeps the bounding sphere big enough under uneven scale: (1, 2, 3) gives 3. Comparing
    // squares needs a single root.
    return std::sqrt(std::max({glm::dot(Vector3(m[0]), Vector3(m[0])), glm::dot(Vector3(m[1]), Vector3(m[1])),
                               glm::dot(Vector3(m[2]), Vector3(m[2]))}));
}

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

auto KeyOf(const MeshBatch& b) {
    // Two draws may share a batch when these are equal; colour and matrix are left out because
    // each instance carries its own.
    return std::make_tuple(b.shader, b.texture, b.mesh, b.blend);
}

} // namespace

void FrameBuilder::Lighting(const World* world, SceneLighting& lighting) {
    // Stands in when no light is visible; the loop below replaces both values with those of the
    // first visible light and then stops.
    lighting.lightDirection = glm::normalize(Vector3(0.3f, -0.8f, 0.5f));
    lighting.lightColor = Color{1, 1, 1, 1};
    for (const Light* light : Light::AllLights()) {
        // The full mask lets a light on any layer through, so only its world and enabled state
        // matter.
        if (!Visible(*light, world, 0xFFFFFFFFu)) continue;
        const Color c = light->GetColor();
        const float i = light->GetIntensity();
        lighting.lightDirection = light->Direction();
        lighting.lightColor = Color{c.r * i, c.g * i, c.b * i, 1};
        break;
    }
    lighting.ambient = RenderSettings::GetAmbientLight();
    lighting.fog = RenderSettings::GetFog();
    lighting.fogMode = RenderSettings::GetFogMode();
    lighting.fogColor = RenderSettings::GetFogColor();
    lighting.fogDensity = RenderSettings::GetFogDensity();
    lighting.fogStart = RenderSettings::GetFogStartDistance();
    lighting.fogEnd = RenderSettings::GetFogEndDistance();
}

void FrameBuilder::Build(const World* world, const UiDrawList* ui, FramePlan& plan) {
    // Cleared once per frame and not per pass, since every pass appends to these arrays and keeps
    // offsets into them.
    plan.instances.clear();
    plan.effectVertices.clear();
    plan.effectIndices.clear();
    Lighting(world, plan.lighting);
    if (ui) {
        plan.ui = *ui;
    } else {
        plan.ui.Clear();
    }

    std::vector<const Camera*> cameras;
    for (const Camera* camera : Camera::AllCameras()) {
        if (Visible(*camera, world, 0xFFFFFFFFu)) cameras.push_back(camera);
    }
    // Cameras drawing into textures go first, whatever their depth, so a screen camera can show
    // this frame's texture: a texture camera at depth 5 still precedes a screen camera at depth 0.
    // The stable sort keeps the list order for equal depths.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        const bool aTexture = a->GetTargetTexture() != nullptr, bTexture = b->GetTargetTexture() != nullptr;
        if (aTexture != bTexture) return aTexture;
        return a->GetDepth() < b->GetDepth();
    });
    // Resized and not cleared, so passes that remain keep the memory of their lists; BuildPass
    // empties those lists itself.
    plan.passes.resize(cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i)
        BuildPass(world, *cameras[i], plan, plan.passes[i]);
}

void FrameBuilder::BuildPass(const World* world, const Camera& camera, FramePlan& plan, CameraPass& pass) {
    pass.camera = &camera;
    pass.target = camera.GetTargetTexture();
    pass.width = camera.PixelWidth();
    pass.height = camera.PixelHeight();
    pass.view = camera.WorldToCameraMatrix();
    pass.projection = camera.ProjectionMatrix();
    pass.clear = camera.GetClearFlags();
    pass.background = camera.GetBackgroundColor();
    pass.opaque.clear();
    pass.blended.clear();
    pass.effects.clear();
    AddMeshes(world, camera, plan, pass);
    AddEffects(world, camera, plan, pass);
}

void FrameBuilder::AddMeshes(const World* world, const Camera& camera, FramePlan& plan, CameraPass& pass) {
    const Frustum frustum = FrustumOf(pass.projection * pass.view);
    const Vector3 forward = camera.GetTransform().Forward();
    const Vector3 eye = camera.GetTransform().GetPosition();
    _entries.clear();
    for (const MeshRenderer* renderer : MeshRenderer::AllRenderers()) {
        const Mesh* mesh = renderer->GetMesh();
        // The mesh and visibility tests come before the matrix work, so hidden renderers cost
        // little.
        if (!mesh || mesh->Indices().empty() || !Visible(*renderer, world, camera.GetCullingMask())) continue;
        const Matrix4& model = renderer->GetTransform().LocalToWorldMatrix();
        const Vector3 centre = Vector3(model * Vector4(mesh->BoundsCenter(), 1));
        if (!SphereInside(frustum, centre, mesh->BoundsRadius() * MaxScale(model))) continue;
        const Material& material = renderer->DrawnMaterial();
        // The depth is measured along the camera's forward axis to the centre of the bounds, not
        // as the straight distance from the eye.
        _entries.push_back({mesh, material.GetShader(), material.GetMainTexture(), material.GetBlendMode(),
                            glm::dot(centre - eye, forward), &model, material.GetColor()});
    }
    // Sorting small indices avoids moving the much larger entries around.
    _order.resize(_entries.size());
    for (std::uint32_t i = 0; i < _order.size(); ++i)
        _order[i] = i;
    // Opaque ones grouped by what they share; blended ones farthest first.
    std::sort(_order.begin(), _order.end(), [this](std::uint32_t ia, std::uint32_t ib) {
        const Entry& a = _entries[ia];
        const Entry& b = _entries[ib];
        const bool aBlend = a.blend != BlendMode::Opaque, bBlend = b.blend != BlendMode::Opaque;
        if (aBlend != bBlend) return !aBlend;
        // Blended draws must go back to front to mix correctly, so depth outranks sharing. Equal
        // depths fall through to the keys below and may still batch.
        if (aBlend && a.depth != b.depth) return a.depth > b.depth;
        if (a.shader != b.shader) return a.shader < b.shader;
        // std::less gives a consistent order even for pointers to unrelated objects, which the
        // plain operator does not promise.
        if (a.texture != b.texture) return std::less<const Image*>()(a.texture, b.texture);
        if (a.mesh != b.mesh) return std::less<const Mesh*>()(a.mesh, b.mesh);
        if (a.blend != b.blend) return a.blend < b.blend;
        // std::sort is not stable; the index settles ties, so equal draws keep the same order from
        // frame to frame.
        return ia < ib;
    });
    for (std::uint32_t index : _order) {
        const Entry& e = _entries[index];
        // Starts at the current end of the instance array, which is right only because this
        // entry's instance is pushed after the batch is made.
        MeshBatch batch{
            e.mesh, e.shader, e.texture, e.blend, static_cast<std::uint32_t>(plan.instances.size()), 1};
        auto& list = e.blend == BlendMode::Opaque ? pass.opaque : pass.blended;
        // Just the latest batch is tried, which keeps each batch's instances contiguous. Three
        // equal opaque draws become one batch of 3, while blended draws sorted as A, B, A stay
        // three batches.
        if (!list.empty() && KeyOf(list.back()) == KeyOf(batch)) {
            ++list.back().instanceCount;
        } else {
            list.push_back(batch);
        }
        plan.instances.push_back({*e.model, e.color});
    }
}

namespace {

void AppendQuad(FramePlan& plan, const Vector3& centre, const Vector3& right, const Vector3& up,
                const Color& color) {
    // Indices count from the start of the shared vertex array, so the base is taken before the
    // corners go in. Both right and up are half extents, making the quad twice as long in each
    // direction.
    const auto base = static_cast<std::uint32_t>(plan.effectVertices.size());
    plan.effectVertices.push_back({centre - right - up, {0, 0}, color});
    plan.effectVertices.push_back({centre + right - up, {1, 0}, color});
    plan.effectVertices.push_back({centre + right + up, {1, 1}, color});
    plan.effectVertices.push_back({centre - right + up, {0, 1}, color});
    plan.effectIndices.insert(plan.effectIndices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A particle drawn as a streak: its texture's u axis runs back along its motion (as the eye sees
// it) over its speed times stretch seconds, its v axis across, half wide; the head stays at the
// particle. A particle that hardly moves is a plain square facing the eye.
void AppendStretchedQuad(FramePlan& plan, const Particle& p, float half, float stretch, const Vector3& eye,
                         const Color& color) {
    const Vector3 toEye = eye - p.position;
    // Removes the part of the velocity that points toward or away from the eye, leaving the motion
    // seen across the view. The lower bound avoids dividing by zero when the particle sits at the
    // eye.
    const Vector3 velocity =
        p.velocity - toEye * (glm::dot(p.velocity, toEye) / std::max(glm::dot(toEye, toEye), 1e-6f));
    const float speed = glm::length(velocity);
    Vector3 along = speed > 1e-4f ? velocity / speed : Vector3(0, 1, 0);
    Vector3 across = glm::cross(along, toEye);
    const float acrossLength = glm::length(across);
    // The cross product vanishes when the streak lines up with the view direction or the particle
    // is at the eye; a fixed axis then keeps the quad finite.
    across = acrossLength > 1e-6f ? across / acrossLength : Vector3(1, 0, 0);
    // This is half the full length. With half 0.1, speed 10 and stretch 0.2 it is 1.1, and the
    // centre moves back by 1.0, so the streak reaches 0.1 ahead of the particle and 2.1 behind it.
    const float length = half + speed * stretch * 0.5f;
    AppendQuad(plan, p.position - along * (length - half), along * length, across * half, color);
}

void AppendTrail(FramePlan& plan, const TrailRenderer& trail, const Vector3& eye, double now) {
    const auto& points = trail.Points();
    // A ribbon needs a segment; this also protects the look back to the previous point and the
    // division by size - 1 below.
    if (points.size() < 2) return;
    const Color tint = trail.DrawnMaterial().GetColor();
    const auto first = static_cast<std::uint32_t>(plan.effectVertices.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 p = points[i].position;
        // The last point has no successor and takes the direction of the segment before it.
        const Vector3 along = i + 1 < points.size() ? points[i + 1].position - p : p - points[i - 1].position;
        Vector3 side = glm::cross(along, eye - p);
        const float length = glm::length(side);
        // Repeated points, or a segment aimed straight at the eye, give no sideways direction, so
        // world up is used.
        side = length > 1e-6f ? side / length : Vector3(0, 1, 0);
        // Newest end (the object) at the start width and colour, oldest at the end ones.
        const float age =
            trail.GetTime() > 0 ? static_cast<float>((now - points[i].time) / trail.GetTime()) : 1.0f;
        const float t = Math::Clamp01(age);
        // Halved because the edge vertices lie this far to either side of the point.
        const float width = Math::Lerp(trail.GetStartWidth(), trail.GetEndWidth(), t) * 0.5f;
        const Color s = trail.GetStartColor(), e = trail.GetEndColor();
        const Color c = Multiply(tint, {Math::Lerp(s.r, e.r, t), Math::Lerp(s.g, e.g, t),
                                        Math::Lerp(s.b, e.b, t), Math::Lerp(s.a, e.a, t)});
        const float v = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        plan.effectVertices.push_back({p - side * width, {0, v}, c});
        plan.effectVertices.push_back({p + side * width, {1, v}, c});
    }
    for (std::uint32_t i = 0; i + 1 < points.size(); ++i) {
        // Each point added two vertices, so segment i starts at vertex 2i and its far edge is a +
        // 2 and a + 3. Three points give 6 vertices and 12 indices.
        const std::uint32_t a = first + i * 2;
        plan.effectIndices.insert(plan.effectIndices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

void AddEffectBatch(CameraPass& pass, const Material& material, std::uint32_t firstIndex, std::uint32_t end) {
    // A source that produced no triangles, such as a trail with a single point, adds no draw call.
    if (end == firstIndex) return;
    const BlendMode blend = material.GetBlendMode();
    const Image* texture = material.GetMainTexture();
    if (!pass.effects.empty()) {
        EffectBatch& last = pass.effects.back();
        // Extends the last batch when state matches and its range ends exactly where the new one
        // starts. Two systems of 10 particles with the same texture and blending become one batch
        // of 120 indices.
        if (last.texture == texture && last.blend == blend &&
            last.firstIndex + last.indexCount == firstIndex) {
            last.indexCount += end - firstIndex;
            return;
        }
    }
    pass.effects.push_back({texture, blend, firstIndex, end - firstIndex});
}

} // namespace

void FrameBuilder::AddEffects(const World* world, const Camera& camera, FramePlan& plan, CameraPass& pass) {
    const Quaternion rotation = camera.GetTransform().GetRotation();
    // Unstretched particles use the camera's own axes and so face its picture plane; stretched
    // ones and trails turn toward the eye. Either way the geometry depends on the camera and is
    // written again for each pass.
    const Vector3 right = rotation * Vector3(1, 0, 0);
    const Vector3 up = rotation * Vector3(0, 1, 0);
    const Vector3 eye = camera.GetTransform().GetPosition();
    std::vector<const ParticleSystem*> systems;
    for (const ParticleSystem* system : ParticleSystem::AllSystems()) {
        if (system->ParticleCount() > 0 && Visible(*system, world, camera.GetCullingMask()))
            systems.push_back(system);
    }
    // Systems sharing a texture and blending end up next to each other and share a call.
    std::stable_sort(systems.begin(), systems.end(), [](const ParticleSystem* a, const ParticleSystem* b) {
        const Material& ma = a->DrawnMaterial();
        const Material& mb = b->DrawnMaterial();
        if (ma.GetBlendMode() != mb.GetBlendMode()) return ma.GetBlendMode() < mb.GetBlendMode();
        return std::less<const Image*>()(ma.GetMainTexture(), mb.GetMainTexture());
    });
    std::vector<Particle> scratch;
    for (const ParticleSystem* system : systems) {
        const Material& material = system->DrawnMaterial();
        // Taken before the quads are appended, so that the range from here to the new end is
        // exactly this system's share.
        const auto first = static_cast<std::uint32_t>(plan.effectIndices.size());
        // Sized to the live count first, so GetParticles has an element for each particle; the
        // buffer is reused between systems.
        scratch.resize(static_cast<std::size_t>(system->ParticleCount()));
        system->GetParticles(scratch);
        for (const Particle& p : scratch) {
            const float half = system->SizeOf(p) * 0.5f;
            const Color color = Multiply(material.GetColor(), system->ColorOf(p));
            if (system->GetStretch() > 0) {
                AppendStretchedQuad(plan, p, half, system->GetStretch(), eye, color);
            } else {
                AppendQuad(plan, p.position, right * half, up * half, color);
            }
        }
        AddEffectBatch(pass, material, first, static_cast<std::uint32_t>(plan.effectIndices.size()));
    }
    const double now = Time::GameTime();
    // Trails follow the particle systems and are not sorted, so only neighbours in the list with
    // matching state share a call. The first may even join the last particle batch.
    for (const TrailRenderer* trail : TrailRenderer::AllTrails()) {
        if (!Visible(*trail, world, camera.GetCullingMask())) continue;
        const auto first = static_cast<std::uint32_t>(plan.effectIndices.size());
        AppendTrail(plan, *trail, eye, now);
        AddEffectBatch(pass, trail->DrawnMaterial(), first,
                       static_cast<std::uint32_t>(plan.effectIndices.size()));
    }
}

} // namespace Platform
