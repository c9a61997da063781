#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

// Sets a fighter's wall flight for a scene: whether the screen edge is the wall, and its speed.
class FlyToWallValuesOverrider : public Platform::Component {
public:
    void OnEnable() override;
    static void Describe(Platform::Fields<FlyToWallValuesOverrider>& f) {
        f.Add("_unitAnimator", &FlyToWallValuesOverrider::_unitAnimator)
            .Add("_boundedByCamera", &FlyToWallValuesOverrider::_boundedByCamera)
            .Add("_flyToWallSpeed", &FlyToWallValuesOverrider::_flyToWallSpeed);
    }

    Platform::Ref<Platform::Animator> _unitAnimator;
    bool _boundedByCamera = true;
    float _flyToWallSpeed = -1;
};

} // namespace Brakka
