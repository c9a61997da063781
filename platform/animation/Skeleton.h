#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct BonePose {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
};

// The bones of a rig: the transform tree under a root object, found by object name. The root
// itself is the bone ".". A bone name that occurs twice means the first one met depth-first.
// The pose the tree has when it is bound is its rest pose: bones that no playing clip moves go
// back to it.
class Skeleton {
public:
    void Bind(GameObject& root);
    int BoneCount() const { return static_cast<int>(_bones.size()); }
    int FindBone(std::string_view name) const;
    const std::string& BoneName(int index) const { return _names[static_cast<std::size_t>(index)]; }
    // Null once the bone's object is destroyed.
    Transform* Bone(int index) const;
    const BonePose& RestPose(int index) const { return _rest[static_cast<std::size_t>(index)]; }

private:
    void Collect(GameObject& object, bool isRoot);

    std::vector<Ref<GameObject>> _bones;
    std::vector<std::string> _names;
    std::vector<BonePose> _rest;
};

} // namespace Platform
