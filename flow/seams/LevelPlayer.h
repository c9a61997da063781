#pragma once

#include "flow/ILevelDependent.h"

#include "platform/core/Event.h"
#include "platform/core/MathTypes.h"

namespace Platform {
class Component;
class Transform;
} // namespace Platform

namespace Brakka {

// What the level flow needs from the player's fighter: its hub, input handler, movement bounds,
// root-motion movement, motion solver and health system, reached through one interface so that
// the flow runs before (and independently of) the fighter's own components.
class LevelPlayer : public ILevelDependent {
public:
    virtual Platform::Transform& PlayerTransform() = 0;
    // The last animator action that started on the player was an idle one.
    virtual bool IsIdling() const = 0;
    // Raised when the player's health reaches zero.
    virtual Platform::Event<>& OnDeath() = 0;
    virtual void SetInputActive(bool active) = 0;
    virtual bool IsInputActive() const = 0;
    // Confines the player to a stage's box while active; bounds null clears it.
    virtual void SetStageBounds(Platform::Component* bounds, bool active) = 0;
    // Runs the player toward the position by its root-motion movement.
    virtual void MoveTo(const Platform::Vector3& position) = 0;
    // Makes the current position the motion solver's anchor.
    virtual void SetStartPosition() = 0;
    virtual void SetIsInitialized(bool initialized) = 0;
};

} // namespace Brakka
