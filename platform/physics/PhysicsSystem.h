#pragma once

#include "platform/core/EngineSystem.h"

namespace Platform {

class World;

// Steps the engine world's physics in the frame loop's physics phase, with the current fixed step
// (slow motion changes it), and sends the step's notifications after it. Added to the engine when
// its world first needs physics.
class PhysicsSystem : public EngineSystem {
public:
    PhysicsSystem();
    void OnPhysicsStep(float fixedDeltaTime) override;
    void OnAfterPhysicsStep() override;

private:
    World* _world;
};

} // namespace Platform
