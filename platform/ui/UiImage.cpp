/*
 * Draws a sprite or plain rectangle, whole or partly filled, as one quad or one triangle fan.
 * Populate fits the rectangle, then picks the shape; fills are worked out in a unit square and
 * mapped onto both the rectangle and the texture area, so a partial fill crops the picture instead
 * of squeezing it. Radial shapes come from RadialFillFan, which takes pivot and angles from
 * SetupFor and edge points from BoundaryPoint.
 */
#include "platform/ui/UiImage.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

struct RadialSetup {
    Vector2 center;   // in the unit square
    Vector2 scale;    // half-extents that make angles even on a non-square rectangle
    float firstAngle; // degrees, counter-clockwise from +x
    float range;      // degrees
};

// Where each radial fill pivots and which angles it may cover. Clockwise fills start at the end
// of the range with the largest angle and sweep down; counter-clockwise ones start at the other.
RadialSetup SetupFor(FillMethod method, int origin) {
    // Wraps any origin into 0..3, negatives included: -1 becomes 3.
    origin = ((origin % 4) + 4) % 4;
    switch (method) {
    case FillMethod::Radial90: {
        static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float starts[4] = {0, -90, 180, 90};
        return {corners[origin], {1, 1}, starts[origin], 90};
    }
    case FillMethod::Radial180: {
        static const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        // Distances from the pivot to the sides, so that 45 degrees points at a corner.
        static const Vector2 scales[4] = {{0.5f, 1}, {1, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float starts[4] = {0, -90, 180, 90};
        return {edges[origin], scales[origin], starts[origin], 180};
    }
    default: {
        // Bottom, right, top, left: the ray that the sweep starts from.
        static const float starts[4] = {-90, 0, 90, 180};
        return {{0.5f, 0.5f}, {0.5f, 0.5f}, starts[origin], 360};
    }
    }
}

// Follows the ray from the pivot to the first side of the unit square it meets. From the centre at
// 45 degrees, d is about (0.354, 0.354) and t 1.414, giving (1, 1).
Vector2 BoundaryPoint(const RadialSetup& s, float degrees) {
    const float radians = degrees * Math::Deg2Rad;
    const Vector2 d(std::cos(radians) * s.scale.x, std::sin(radians) * s.scale.y);
    float t = 1e9f;
    for (int axis = 0; axis < 2; ++axis) {
        // A nearly zero component, such as the cosine of 90 degrees, could otherwise give t = 0
        // for a pivot lying on that side.
        if (std::abs(d[axis]) < 1e-6f) continue;
        const float bound = d[axis] > 0 ? 1.0f : 0.0f;
        t = std::min(t, (bound - s.center[axis]) / d[axis]);
    }
    return s.center + d * t;
}

} // namespace

std::vector<Vector2> RadialFillFan(FillMethod method, int origin, bool clockwise, float amount) {
    const RadialSetup s = SetupFor(method, origin);
    const float sweep = Math::Clamp01(amount) * s.range;
    const float direction = clockwise ? -1.0f : 1.0f;
    const float start = clockwise ? s.firstAngle + s.range : s.firstAngle;
    // For the full circle the start is the origin ray in both directions.
    const float begin = s.range >= 360 ? s.firstAngle : start;

    struct Corner {
        float along;
        Vector2 point;
    };
    std::vector<Corner> corners;
    for (Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        // Undoing the scale puts corner angles in the same terms as the sweep.
        const Vector2 offset = (corner - s.center) / s.scale;
        // The pivot itself may be a corner and has no angle.
        if (glm::length(offset) < 1e-6f) continue;
        const float angle = std::atan2(offset.y, offset.x) * Math::Rad2Deg;
        // Degrees travelled from the start. For a clockwise full circle from the bottom, begin is
        // -90 and corner (0, 0) lies at -135, so along is 45; at half fill the fan is the centre,
        // (0.5, 0), (0, 0), (0, 1), (0.5, 1).
        float along = std::fmod((angle - begin) * direction, 360.0f);
        if (along < 0) along += 360;
        // The margin drops corners that coincide with either end point.
        if (along > 1e-3f && along < sweep - 1e-3f) corners.push_back({along, corner});
    }
    std::sort(corners.begin(), corners.end(),
              [](const Corner& a, const Corner& b) { return a.along < b.along; });

    std::vector<Vector2> fan{s.center, BoundaryPoint(s, begin)};
    for (const Corner& c : corners)
        fan.push_back(c.point);
    fan.push_back(BoundaryPoint(s, begin + direction * sweep));
    return fan;
}

void UiImage::SetFillAmount(float amount) {
    _fillAmount = Math::Clamp01(amount);
}

Rect UiImage::DrawRect() const {
    const RectTransform* rectTransform = GetRectTransform();
    Rect r = rectTransform ? rectTransform->GetRect() : Rect{};
    if (_preserveAspect && _sprite && r.width > 0 && r.height > 0) {
        const float aspect = _sprite->Aspect();
        // A square sprite in a 200x100 box becomes 100x100; a pivot of 0.5 moves it 50 to the
        // right.
        const float w = std::min(r.width, r.height * aspect);
        const float h = w / aspect;
        const Vector2 pivot = rectTransform->GetPivot();
        r = {r.x + (r.width - w) * pivot.x, r.y + (r.height - h) * pivot.y, w, h};
    }
    return r;
}

void UiImage::Populate(UiMeshBuilder& builder) {
    const Rect r = DrawRect();
    if (r.width <= 0 || r.height <= 0) return;
    const Image* texture = _sprite ? _sprite->GetTexture() : nullptr;
    const Rect uv = _sprite ? _sprite->GetUvRect() : Rect{0, 0, 1, 1};
    const Color color = DrawColor();
    if (_type != ImageType::Filled) {
        builder.AddQuad(texture, false, r, uv, color);
        return;
    }
    // Clamped again because Describe exposes the field directly.
    const float amount = Math::Clamp01(_fillAmount);
    if (amount <= 0) return;
    auto place = [](Rect box, Vector2 unit) { return box.Min() + unit * box.Size(); };

    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
        Vector2 from(0, 0), to(1, 1);
        // At amount 0.3, origin 1 covers 0.7..1; any other origin covers 0..0.3.
        if (_fillOrigin == 1)
            from[axis] = 1 - amount;
        else
            to[axis] = amount;
        const Vector2 p0 = place(r, from), p1 = place(r, to);
        const Vector2 t0 = place(uv, from), t1 = place(uv, to);
        builder.AddQuad(texture, false, {p0.x, p0.y, p1.x - p0.x, p1.y - p0.y},
                        {t0.x, t0.y, t1.x - t0.x, t1.y - t0.y}, color);
        return;
    }
    const std::vector<Vector2> fan = RadialFillFan(_fillMethod, _fillOrigin, _fillClockwise, amount);
    std::vector<Vector2> positions, uvs;
    positions.reserve(fan.size());
    uvs.reserve(fan.size());
    for (Vector2 unit : fan) {
        positions.push_back(place(r, unit));
        uvs.push_back(place(uv, unit));
    }
    builder.AddFan(texture, false, positions.data(), uvs.data(), static_cast<int>(fan.size()), color);
}

} // namespace Platform
