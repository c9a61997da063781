/*
 * Keeps objects placed in the scene tree and converts between local and world space. Writes go to
 * the local values and mark the object and its descendants dirty; the next world read climbs to
 * the nearest clean ancestor and recomputes on the way back down. The world setters convert
 * through the parent and end in the local setters. Links between parent and child change in pairs,
 * and an object without a parent is listed among its scene's roots instead.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace Platform {

// Can stop at a dirty node because everything below it is dirty already: LocalToWorldMatrix cleans
// the parent before the child, so no clean node sits under a dirty one.
void Transform::MarkDirty() {
    if (_dirty) return;
    _dirty = true;
    for (Transform* child : _children)
        child->MarkDirty();
}

// Writing the value already held changes nothing, so the cached world placements of the object
// and everything under it stay valid: fighters set their facing every frame, mostly unchanged.
void Transform::SetLocalPosition(const Vector3& value) {
    if (Math::SameBits(value, _localPosition)) return;
    _localPosition = value;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    // Normalized before the comparison because the stored value is the normalized one; a repeated
    // non-unit input would otherwise count as a change every time.
    const Quaternion normalized = glm::normalize(value);
    if (Math::SameBits(normalized, _localRotation)) return;
    _localRotation = normalized;
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& value) {
    if (Math::SameBits(value, _localScale)) return;
    _localScale = value;
    MarkDirty();
}

const Matrix4& Transform::LocalToWorldMatrix() const {
    if (_dirty) {
        // Translate * rotate * scale written out: the two identity products cost more than the
        // rest of the chain and give the same numbers.
        Matrix4 local = glm::mat4_cast(_localRotation);
        // Scaling the columns gives rotate * scale. Unrotated, with scale (2, 1, 1) and position
        // (5, 0, 0), local point (1, 0, 0) lands at (7, 0, 0).
        local[0] *= _localScale.x;
        local[1] *= _localScale.y;
        local[2] *= _localScale.z;
        local[3] = Vector4(_localPosition, 1.0f);
        if (_parent) {
            _localToWorld = _parent->LocalToWorldMatrix() * local;
            _worldRotation = glm::normalize(_parent->GetRotation() * _localRotation);
        } else {
            _localToWorld = local;
            _worldRotation = _localRotation;
        }
        _dirty = false;
    }
    return _localToWorld;
}

Vector3 Transform::GetPosition() const {
    return Vector3(LocalToWorldMatrix()[3]);
}

Quaternion Transform::GetRotation() const {
    // Called for its side effect: it refreshes _worldRotation along with the matrix.
    LocalToWorldMatrix();
    return _worldRotation;
}

Vector3 Transform::GetLossyScale() const {
    const Vector3 parentScale = _parent ? _parent->GetLossyScale() : Vector3(1, 1, 1);
    return parentScale * _localScale;
}

void Transform::SetPosition(const Vector3& value) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(const Quaternion& value) {
    // Solves parent * local = value for the local rotation.
    SetLocalRotation(_parent ? glm::inverse(_parent->GetRotation()) * value : value);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(glm::inverse(LocalToWorldMatrix()) * Vector4(world, 1.0f));
}

// Undoes only the link. The caller gives the object a new parent or root entry, or destroys it,
// and marks it dirty if it lives on.
void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && (parent == this || parent->IsChildOf(this))) return; // would make a cycle
    // World values and the active state are read while the old parent is still linked; afterwards
    // they could not be recovered.
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetLossyScale();
    const bool wasActive = _owner.IsActiveInHierarchy();
    if (!_parent) _owner.GetWorld().RemoveRoot(_owner);
    DetachFromParent();
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
    } else {
        _owner.GetWorld().AddRoot(_owner, _owner.GetScene());
    }
    if (worldPositionStays) {
        const Vector3 parentScale = parent ? parent->GetLossyScale() : Vector3(1, 1, 1);
        // Divides by the size of the parent scale and puts its sign back: world 2 under parent -4
        // gives -0.5. A parent scale of 0 gives 0, not a division by zero.
        _localScale = scale / glm::max(glm::abs(parentScale), Vector3(1e-6f)) * glm::sign(parentScale);
        // Needed even though the setters follow: they return early when the local value comes out
        // unchanged, and the new parent and scale would go unnoticed.
        MarkDirty();
        SetRotation(rotation);
        SetPosition(position);
    } else {
        MarkDirty();
    }
    _owner.OnParentChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return _owner.GetWorld().RootSiblingIndex(_owner);
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) {
        _owner.GetWorld().SetRootSiblingIndex(_owner, index);
        return;
    }
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal, so the size is the last valid slot: moving A to 2 in A, B, C
    // inserts it into B, C and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    _owner.GetWorld().StructureChanged();
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    std::size_t start = 0;
    // Takes one name per level and the first child that matches, without going back: if two
    // children are named "a" and only the second holds "b", "a/b" finds nothing. Hidden children
    // match too.
    while (current && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : current->_children) {
            if (child->_owner.GetName() == part) {
                next = child;
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == ancestor) return true;
    }
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return t;
}

} // namespace Platform
