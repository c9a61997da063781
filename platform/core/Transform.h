/*
 * Declares the tree node that holds an object's placement. Local values are the stored truth, and
 * world values are derived from them and the parent chain when asked for. Links are plain pointers
 * that own nothing; the World owns the objects.
 */
#pragma once

#include "platform/core/MathTypes.h"

#include <string>
#include <vector>

namespace Platform {

class GameObject;

// Placement of a scene object: local position, rotation and scale relative to its parent,
// the parent, and the children in sibling order. World values are cached and recomputed lazily.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    GameObject& GetGameObject() const { return _owner; }

    Vector3 GetLocalPosition() const { return _localPosition; }
    Quaternion GetLocalRotation() const { return _localRotation; }
    Vector3 GetLocalScale() const { return _localScale; }
    void SetLocalPosition(const Vector3& value);
    void SetLocalRotation(const Quaternion& value);
    void SetLocalScale(const Vector3& value);
    // Only the quaternion is stored, so the angles read back describe the same rotation but need
    // not be the numbers that were set.
    Vector3 GetLocalEulerAngles() const { return Math::EulerAngles(_localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Math::Euler(degrees)); }

    Vector3 GetPosition() const;
    Quaternion GetRotation() const;
    Vector3 GetLossyScale() const;
    void SetPosition(const Vector3& value);
    void SetRotation(const Quaternion& value);
    Vector3 GetEulerAngles() const { return Math::EulerAngles(GetRotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Math::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Forward() const { return GetRotation() * Vector3(0, 0, 1); }
    Vector3 Right() const { return GetRotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return GetRotation() * Vector3(0, 1, 0); }

    // The reference is to the cache, which a later read rewrites after a change; copy it to keep
    // an old placement.
    const Matrix4& LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    // Applies rotation only, so the length is kept; TransformPoint also applies scale and
    // position.
    Vector3 TransformDirection(const Vector3& local) const { return GetRotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const {
        return glm::inverse(GetRotation()) * world;
    }
    void Translate(const Vector3& worldDelta) { SetPosition(GetPosition() + worldDelta); }

    Transform* GetParent() const { return _parent; }
    // Re-parent; with worldPositionStays the world placement is kept, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    // Throws std::out_of_range for a bad index, including a negative one, which the cast turns
    // into a huge value.
    Transform* GetChild(int index) const { return _children.at(static_cast<std::size_t>(index)); }
    // The live list: copy it before a loop that may re-parent or destroy children.
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    Transform* Find(const std::string& path) const;
    // Also true for the object itself, which SetParent relies on to refuse cycles; false for null.
    bool IsChildOf(const Transform* ancestor) const;
    Transform* Root();

private:
    friend class GameObject;
    // World links new objects and takes trees apart by writing _parent and _children directly.
    friend class World;
    void MarkDirty();
    void DetachFromParent();

    GameObject& _owner;
    Vector3 _localPosition{0, 0, 0};
    // Identity; glm's constructor takes w first.
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    // Holds this object's children once each, and each of them points back through _parent.
    std::vector<Transform*> _children;
    // Mutable because const getters refresh the cache; meaningful only while _dirty is false.
    mutable Matrix4 _localToWorld{1.0f};
    mutable Quaternion _worldRotation{1, 0, 0, 0};
    mutable bool _dirty = true;
};

} // namespace Platform
