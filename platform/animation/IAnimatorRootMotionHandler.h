#pragma once

#include "platform/core/MathTypes.h"

namespace Platform {

// Implemented by a component on an animator's object that moves the object itself (the game's
// motion solver). When an enabled one exists, the animator hands it the frame's root motion every
// frame, turned into world space by the object's facing, instead of moving the transform.
class IAnimatorRootMotionHandler {
public:
    virtual ~IAnimatorRootMotionHandler() = default;
    virtual void OnAnimatorMove(const Vector3& deltaPosition, const Quaternion& deltaRotation) = 0;
};

} // namespace Platform
