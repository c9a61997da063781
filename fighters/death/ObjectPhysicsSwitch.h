#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"

#include <vector>

namespace Brakka {

// Swaps an animated model for its physics counterpart: switches objects off and on, and pushes
// the physics bodies.
class ObjectPhysicsSwitch : public Platform::Component {
public:
    Platform::GameObject* ModelRoot() const { return modelRoot.Get(); }
    Platform::GameObject* PhysicsRoot() const { return physicsRoot.Get(); }
    const std::vector<Platform::Ref<Platform::Rigidbody>>& Bodies() const { return bodies; }

    virtual void ActivatePhysics();
    // The same force on every body that exists, without falloff.
    virtual void AddForce(const Platform::Vector3& force, Platform::ForceMode forceMode);
    virtual void AddForceAtPosition(const Platform::Vector3& force, const Platform::Vector3& position,
                                    Platform::ForceMode forceMode);

    static void Describe(Platform::Fields<ObjectPhysicsSwitch>& f);

    Platform::Ref<Platform::GameObject> modelRoot;
    Platform::Ref<Platform::GameObject> physicsRoot;
    bool _disableModelRoot = true;
    std::vector<Platform::Ref<Platform::Rigidbody>> bodies;
    std::vector<Platform::Ref<Platform::GameObject>> _disableOnRagdoll;
    std::vector<Platform::Ref<Platform::GameObject>> _enableOnRagdol;
};

// A fighter's ragdoll: starts in the pose the animation had, and is pushed with a falloff.
class RagdollAnimatedSwitch : public ObjectPhysicsSwitch {
public:
    // A bone of the animated model and the matching bone of the ragdoll.
    struct TransformMap {
        Platform::Ref<Platform::GameObject> Source;
        Platform::Ref<Platform::GameObject> Target;
        static void Describe(Platform::Fields<TransformMap>& f) {
            f.Add("Source", &TransformMap::Source).Add("Target", &TransformMap::Target);
        }
    };

    void ActivatePhysics() override;
    using ObjectPhysicsSwitch::AddForceAtPosition;
    // Bodies within falloffStart of the point get the whole force, bodies beyond falloffEnd none,
    // linearly in between.
    void AddForceAtPosition(const Platform::Vector3& force, const Platform::Vector3& position,
                            float falloffStart, float falloffEnd, Platform::ForceMode forceMode);
    static float Falloff(float distance, float falloffStart, float falloffEnd);

    static void Describe(Platform::Fields<RagdollAnimatedSwitch>& f);

    std::vector<TransformMap> modelToRagdollSkeleton;
};

} // namespace Brakka
