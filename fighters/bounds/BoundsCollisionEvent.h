#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"

namespace Brakka {

class MotionSolver;

// Lets the scene react when a fighter runs into a bound.
class BoundsCollisionEvent : public Platform::Component {
public:
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<BoundsCollisionEvent>& f);

    bool _isActive = true;
    Platform::Ref<MotionSolver> _motionSolver;
    Platform::WiredEvent<> _onCollision;

private:
    Platform::Ref<MotionSolver> _subscribed;
};

} // namespace Brakka
