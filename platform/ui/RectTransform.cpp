/*
 * Works out a rectangle from its parent's and keeps the Transform's local position in step with
 * it. Changes to anchors, pivot, position or offsets go through PlaceAt, which moves the Transform
 * and records the reference point and parent used. UpdatePlacement later compares that record with
 * the current state and shifts the Transform by the difference. Before the first placement the
 * stored _anchoredPosition counts; afterwards the position is read back from the Transform.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"

namespace Platform {

void RectTransform::SetAnchorMin(Vector2 value) {
    if (_placed && value == _anchorMin) return; // a layout sets the same every frame
    // Read before the anchor changes, because the result is measured from a reference point that
    // depends on the anchors. An unplaced element gets here even with an equal value and is placed
    // by this call.
    const Vector2 position = GetAnchoredPosition();
    _anchorMin = value;
    PlaceAt(position);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (_placed && value == _anchorMax) return; // a layout sets the same every frame
    const Vector2 position = GetAnchoredPosition();
    _anchorMax = value;
    PlaceAt(position);
}

void RectTransform::SetPivot(Vector2 value) {
    if (_placed && value == _pivot) return; // a layout sets the same every frame
    const Vector2 position = GetAnchoredPosition();
    _pivot = value;
    PlaceAt(position);
}

RectTransform* RectTransform::GetParentRect() const {
    Transform* parent = GetTransform().GetParent();
    return parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::GetSize() const {
    if (_driven) return _drivenSize;
    const RectTransform* parent = GetParentRect();
    const Vector2 parentSize = parent ? parent->GetSize() : Vector2(0, 0);
    // With anchors 0 and 1, a parent 400 wide and a size delta of -20 give 380. Equal anchors
    // cancel the parent's size and leave the delta alone.
    return parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
}

Rect RectTransform::GetRect() const {
    const Vector2 size = GetSize();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::RectWithin(const RectTransform* parent, const Rect& parentRect) const {
    const Vector2 parentSize = parent ? parentRect.Size() : Vector2(0, 0);
    // Must stay the same formula as GetSize, or a walk down the tree would disagree with GetRect.
    const Vector2 size = _driven ? _drivenSize : parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = GetParentRect();
    return parent ? AnchorReference(parent, parent->GetRect()) : Vector2(0, 0);
}

Vector2 RectTransform::AnchorReference(const RectTransform* parent, const Rect& parentRect) const {
    if (!parent) return {0, 0};
    // The pivot picks the point between the two anchors: 0.2 and 0.6 with pivot 0.5 give 0.4.
    const Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parentRect.Min() + parentRect.Size() * anchor;
}

Vector2 RectTransform::GetAnchoredPosition() const {
    if (!_placed) return _anchoredPosition;
    const Vector3 local = GetTransform().GetLocalPosition();
    return Vector2(local.x, local.y) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    PlaceAt(value);
}

void RectTransform::PlaceAt(Vector2 anchoredPosition) {
    if (_driven) return; // the canvas places itself
    const Vector2 reference = AnchorReference();
    Transform& transform = GetTransform();
    const Vector3 local = transform.GetLocalPosition();
    const Vector2 target = reference + anchoredPosition;
    // Writes the Transform only on a real change, and keeps its z.
    if (local.x != target.x || local.y != target.y) transform.SetLocalPosition({target.x, target.y, local.z});
    _anchoredPosition = anchoredPosition;
    // Recorded for UpdatePlacement, which detects a moved reference or a new parent from these.
    _lastReference = reference;
    _lastParent = GetParentRect();
    _placed = true;
}

void RectTransform::UpdatePlacement() {
    const RectTransform* parent = GetParentRect();
    UpdatePlacement(parent, parent ? parent->GetRect() : Rect{});
}

void RectTransform::UpdatePlacement(const RectTransform* parent, const Rect& parentRect) {
    if (_driven) return;
    if (!_placed) {
        PlaceAt(_anchoredPosition);
        return;
    }
    const Vector2 reference = AnchorReference(parent, parentRect);
    // Shifting by the difference keeps the anchored position: if the reference goes from 100 to
    // 150, a local x of 130 becomes 180, still 30 away.
    if (parent == _lastParent && reference != _lastReference) {
        Transform& transform = GetTransform();
        const Vector3 local = transform.GetLocalPosition();
        const Vector2 shift = reference - _lastReference;
        transform.SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
    }
    // After a re-parent the Transform already holds the placement the caller wanted.
    _lastParent = parent;
    _lastReference = reference;
}

Vector2 RectTransform::GetOffsetMin() const {
    return GetAnchoredPosition() - _sizeDelta * _pivot;
}

Vector2 RectTransform::GetOffsetMax() const {
    return GetAnchoredPosition() + _sizeDelta * (Vector2(1, 1) - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Position and size change together so that the opposite corner stays put. With position 10,
    // delta 100 and pivot 0.5 the offsets are -40 and 60; setting the minimum to -20 gives
    // position 20 and delta 80, and the maximum is still 60.
    const Vector2 change = value - GetOffsetMin();
    const Vector2 position = GetAnchoredPosition() + change * (Vector2(1, 1) - _pivot);
    _sizeDelta -= change;
    PlaceAt(position);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - GetOffsetMax();
    const Vector2 position = GetAnchoredPosition() + change * _pivot;
    _sizeDelta += change;
    PlaceAt(position);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* parent = GetParentRect();
    const Vector2 parentSize = parent ? parent->GetSize() : Vector2(0, 0);
    // Solves GetSize for the delta: size 300 in a parent 400 wide with anchors 0 and 1 stores
    // -100. The Transform is not moved, so the rectangle grows or shrinks around its pivot.
    _sizeDelta[axis] = size - parentSize[axis] * (_anchorMax[axis] - _anchorMin[axis]);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const Rect r = GetRect();
    const Matrix4& m = GetTransform().LocalToWorldMatrix();
    const Vector2 local[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    for (int i = 0; i < 4; ++i)
        corners[i] = Vector3(m * Vector4(local[i].x, local[i].y, 0, 1));
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    const Matrix4 inverse = GetTransform().WorldToLocalMatrix();
    // Intersect the ray along z through the point with the element's plane.
    const Vector4 origin = inverse * Vector4(point.x, point.y, 0, 1);
    // The w of 0 makes this a direction, so translation does not affect it.
    const Vector4 direction = inverse * Vector4(0, 0, 1, 0);
    Vector2 local(origin.x, origin.y);
    // Near zero the ray runs parallel to the element's plane and the division would blow up, so
    // the untilted origin is used instead.
    if (std::abs(direction.z) > 1e-6f) {
        const float t = -origin.z / direction.z;
        local = Vector2(origin.x + direction.x * t, origin.y + direction.y * t);
    }
    return GetRect().Contains(local);
}

} // namespace Platform
