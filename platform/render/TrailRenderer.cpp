/*
 * Records where an object has been as a queue of timed points, oldest first, and keeps a shared
 * list of the enabled trails. LateUpdate feeds the game time to Advance, which drops expired
 * points and then may add one.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/ActiveList.h"

namespace Platform {

namespace {
ActiveList<TrailRenderer>& Trails() {
    static ActiveList<TrailRenderer> list;
    return list;
}
} // namespace

// Falls back to the shared particle material when none is set, so callers always get a usable
// reference.
const Material& TrailRenderer::DrawnMaterial() const {
    if (const Material* material = _material.get()) return *material;
    return Material::DefaultParticle();
}

// Times passed in must not go backwards, because expiry looks only at the front of the queue.
void TrailRenderer::Advance(double now) {
    while (!_points.empty() && now - _points.front().time > _time)
        _points.pop_front();
    // Expiry has already run, so a trail that stopped emitting still shrinks to nothing.
    if (!_emitting) return;
    const Vector3 position = GetTransform().GetPosition();
    // Distance is measured from the last stored point, not the last frame, so slow movement adds
    // up: at 0.04 per frame and a minimum of 0.1, the third frame (0.12) adds a point. The empty
    // check must come first, as back() needs a point.
    if (_points.empty() || glm::length(position - _points.back().position) >= _minVertexDistance) {
        _points.push_back({position, now});
    }
}

void TrailRenderer::Describe(Fields<TrailRenderer>& f) {
    f.Add("_emitting", &TrailRenderer::_emitting)
        .Add("_time", &TrailRenderer::_time)
        .Add("_startWidth", &TrailRenderer::_startWidth)
        .Add("_endWidth", &TrailRenderer::_endWidth)
        .Add("_startColor", &TrailRenderer::_startColor)
        .Add("_endColor", &TrailRenderer::_endColor)
        .Add("_minVertexDistance", &TrailRenderer::_minVertexDistance)
        .Add("_material", &TrailRenderer::_material)
        .Method("SetEmitting", &TrailRenderer::SetEmitting)
        .Method("Clear", &TrailRenderer::Clear);
}

const std::vector<TrailRenderer*>& TrailRenderer::AllTrails() {
    return Trails().Items();
}
// Removes the trail here as well as in OnDisable, so the list cannot keep a pointer to a destroyed
// trail.
TrailRenderer::~TrailRenderer() {
    Trails().Remove(this);
}
void TrailRenderer::OnEnable() {
    Trails().Add(this);
}
void TrailRenderer::OnDisable() {
    Trails().Remove(this);
}
void TrailRenderer::LateUpdate() {
    Advance(Time::GameTime());
}

} // namespace Platform
