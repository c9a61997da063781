/*
 * Fills the global type registry with the combat types, pairing each C++ type with the string that
 * content uses for it. The register call follows the kind of type: components, assets and plain
 * objects each have their own.
 */
#include "combat/CombatTypes.h"

#include "combat/actions/AnimatorActionProcessor.h"
#include "combat/actions/AnimatorState.h"
#include "combat/actions/BaseAction.h"
#include "combat/actions/PunchAction.h"
#include "combat/actions/StateBehaviours.h"
#include "combat/actions/TakeDamageAction.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "platform/core/TypeRegistry.h"

namespace Brakka {

void RegisterCombatTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    // The registered name leaves out the HealthSystems namespace, so content must use the short
    // form.
    registry.RegisterComponent<HealthSystems::BrakkaHealthSystem>("BrakkaHealthSystem");

    // The base action has an entry of its own beside the specific actions, so its name can be used
    // as well.
    registry.RegisterAsset<BaseAction>("BaseAction");
    registry.RegisterAsset<IdleAction>("IdleAction");
    registry.RegisterAsset<PunchAction>("PunchAction");
    registry.RegisterAsset<SuperPunchAction>("SuperPunchAction");
    registry.RegisterAsset<TakeDamageAction>("TakeDamageAction");
    registry.RegisterAsset<FlyToWallDamageAction>("FlyToWallDamageAction");

    registry.RegisterComponent<AnimatorActionProcessor>("AnimatorActionProcessor");
    registry.RegisterObject<AnimatorState>("AnimatorState");
    registry.RegisterObject<AnimatorCombo>("AnimatorCombo");
    registry.RegisterObject<SuperMoveState>("SuperMoveState");
    registry.RegisterObject<DashAction>("DashAction");
    registry.RegisterObject<EnemyRequired>("EnemyRequired");
}

} // namespace Brakka
