/*
 * Looks up the engine world's physics service in each phase, simulating in the first and notifying
 * in the second, and does nothing while there is none.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform {

PhysicsSystem::PhysicsSystem() : _world(&Engine::Current().GetWorld()) {}

void PhysicsSystem::OnPhysicsStep(float fixedDeltaTime) {
    if (PhysicsWorld* physics = _world->FindService<PhysicsWorld>()) physics->Simulate(fixedDeltaTime);
}

void PhysicsSystem::OnAfterPhysicsStep() {
    if (PhysicsWorld* physics = _world->FindService<PhysicsWorld>()) physics->Notify();
}

} // namespace Platform
