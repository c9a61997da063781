/*
 * Flattens a transform tree into three parallel lists, so that one index gives a bone's object,
 * name and rest pose. Bind empties the lists and walks the tree afresh, so indices taken before a
 * new Bind may no longer fit.
 */
#include "platform/animation/Skeleton.h"

namespace Platform {

void Skeleton::Bind(GameObject& root) {
    _bones.clear();
    _names.clear();
    _rest.clear();
    Collect(root, true);
}

void Skeleton::Collect(GameObject& object, bool isRoot) {
    const std::string& name = isRoot ? std::string(".") : object.GetName();
    if (FindBone(name) < 0) {
        const Transform& t = object.GetTransform();
        _bones.emplace_back(&object);
        _names.push_back(isRoot ? "." : name);
        _rest.push_back({t.GetLocalPosition(), t.GetLocalRotation(), t.GetLocalScale()});
    }
    // Children are visited even when their parent's name was a duplicate and got no entry.
    for (Transform* child : object.GetTransform().Children())
        Collect(child->GetGameObject(), false);
}

int Skeleton::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < _names.size(); ++i) {
        if (_names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

Transform* Skeleton::Bone(int index) const {
    GameObject* object = _bones[static_cast<std::size_t>(index)].Get();
    return object ? &object->GetTransform() : nullptr;
}

} // namespace Platform
