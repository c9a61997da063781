#pragma once

#include "combat/health/BrakkaHealthSystem.h"
#include "fighters/Unit.h"
#include "fighters/death/ObjectPhysicsSwitch.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/LoadContext.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Routine.h"

namespace Brakka {

// Reacts to a fighter's death: once its ragdoll is on, flings it away from the killer with the
// killing punch's force, hides the fighter under the level's trash bin and clears the body away.
class UnitDeathHandler : public Platform::Component {
public:
    void Dead(const HealthSystems::DamageArgs& args);
    // The push of a killing punch: its direction times its force, thrown away from a killer that
    // stands on the +z side.
    static Platform::Vector3 KnockBackForce(const Platform::Vector3& punchDirection, float punchForce,
                                            float killerZ, float ownZ);

    void Start() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<UnitDeathHandler>& f);
    static void Validate(UnitDeathHandler& c, Platform::LoadContext& ctx);

    Platform::Ref<Brakka::Unit> _unit;
    Platform::Ref<RagdollAnimatedSwitch> _ragdoll;
    bool _destroySelf = true;
    float _destroyDelay = 5;
    bool _moveToTrashBin = true;

private:
    Platform::Routine PushWhenRagdollIsOn(Platform::Vector3 force, Platform::Vector3 point);
    void Unsubscribe();

    Platform::Ref<HealthSystems::BrakkaHealthSystem> _subscribed;
};

} // namespace Brakka
