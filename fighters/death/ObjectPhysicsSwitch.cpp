/*
 * Replaces an animated model with its physics bodies and pushes those bodies. ActivatePhysics
 * flips the listed objects and the two roots; the ragdoll variant first copies the pose and then
 * runs the base switch. The force methods walk the shared list of bodies, skip empty entries and
 * do not switch anything on themselves.
 */
#include "fighters/death/ObjectPhysicsSwitch.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace Brakka {

void ObjectPhysicsSwitch::Describe(Platform::Fields<ObjectPhysicsSwitch>& f) {
    f.Add("modelRoot", &ObjectPhysicsSwitch::modelRoot)
        .Add("physicsRoot", &ObjectPhysicsSwitch::physicsRoot)
        .Add("_disableModelRoot", &ObjectPhysicsSwitch::_disableModelRoot)
        .Add("bodies", &ObjectPhysicsSwitch::bodies)
        .Add("_disableOnRagdoll", &ObjectPhysicsSwitch::_disableOnRagdoll)
        .Add("_enableOnRagdol", &ObjectPhysicsSwitch::_enableOnRagdol);
    // The method is virtual, so a call through this pointer on a ragdoll also copies the pose.
    f.Method("ActivatePhysics", &ObjectPhysicsSwitch::ActivatePhysics);
}

// Later steps win for an object named more than once: the enabling list overrides the disabling
// one, and physicsRoot is switched on last of all.
void ObjectPhysicsSwitch::ActivatePhysics() {
    for (const auto& object : _disableOnRagdoll) {
        if (object) object->SetActive(false);
    }
    for (const auto& object : _enableOnRagdol) {
        if (object) object->SetActive(true);
    }
    if (_disableModelRoot && modelRoot) modelRoot->SetActive(false);
    if (physicsRoot) physicsRoot->SetActive(true);
}

void ObjectPhysicsSwitch::AddForce(const Platform::Vector3& force, Platform::ForceMode forceMode) {
    for (const auto& body : bodies) {
        if (body) body->AddForce(force, forceMode);
    }
}

void ObjectPhysicsSwitch::AddForceAtPosition(const Platform::Vector3& force,
                                             const Platform::Vector3& position,
                                             Platform::ForceMode forceMode) {
    for (const auto& body : bodies) {
        if (body) body->AddForceAtPosition(force, position, forceMode);
    }
}

void RagdollAnimatedSwitch::Describe(Platform::Fields<RagdollAnimatedSwitch>& f) {
    f.Inherit<ObjectPhysicsSwitch>("ObjectPhysicsSwitch");
    f.Add("modelToRagdollSkeleton", &RagdollAnimatedSwitch::modelToRagdollSkeleton);
}

void RagdollAnimatedSwitch::ActivatePhysics() {
    // The ragdoll starts in the pose the animation had.
    for (const TransformMap& map : modelToRagdollSkeleton) {
        Platform::GameObject* source = map.Source.Get();
        Platform::GameObject* target = map.Target.Get();
        // A pair with a missing end is skipped, and that ragdoll bone keeps its own pose.
        if (!source || !target) continue;
        target->GetTransform().SetLocalPosition(source->GetTransform().GetLocalPosition());
        target->GetTransform().SetLocalRotation(source->GetTransform().GetLocalRotation());
    }
    // Comes after the copy, so that the bones are already posed when physicsRoot goes active.
    ObjectPhysicsSwitch::ActivatePhysics();
}

float RagdollAnimatedSwitch::Falloff(float distance, float falloffStart, float falloffEnd) {
    const float span = falloffEnd - falloffStart;
    // With no span between the two limits the falloff is a hard edge at falloffStart, and the
    // division below is avoided.
    if (span <= 0) return distance <= falloffStart ? 1.0f : 0.0f;
    // With limits 1 and 3, a distance of 2 gives 0.5, a distance of 0.5 gives 1.25 cut to 1, and a
    // distance of 4 gives -0.5 raised to 0.
    return std::clamp(1.0f - (distance - falloffStart) / span, 0.0f, 1.0f);
}

void RagdollAnimatedSwitch::AddForceAtPosition(const Platform::Vector3& force,
                                               const Platform::Vector3& position, float falloffStart,
                                               float falloffEnd, Platform::ForceMode forceMode) {
    for (const auto& entry : bodies) {
        Platform::Rigidbody* body = entry.Get();
        if (!body) continue;
        const float distance = glm::length(body->GetTransform().GetPosition() - position);
        body->AddForceAtPosition(force * Falloff(distance, falloffStart, falloffEnd), position, forceMode);
    }
}

} // namespace Brakka
