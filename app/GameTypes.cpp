/*
 * Registers the types of the platform, of the Tovel libraries and of the game in one call, by
 * running each module's own registration function in turn. A module's types become known through
 * its call here, so a new module with types of its own needs a line in this list.
 */
#include "app/GameTypes.h"

#include "app/glue/GlueTypes.h"

#include "combat/CombatMoveTypes.h"
#include "combat/CombatTypes.h"
#include "combos/CombosTypes.h"
#include "combat/SuperPunchTypes.h"
#include "easing/EasingTypes.h"
#include "economy/EconomyTypes.h"
#include "enemies/EnemyTypes.h"
#include "fighters/FighterControlTypes.h"
#include "fighters/FighterTypes.h"
#include "flow/FlowTypes.h"
#include "flow/revive/ReviveTypes.h"
#include "monetisation/analytics/MonetisationTypes.h"
#include "persistence/PersistenceTypes.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/physics/PhysicsTypesRegistry.h"
#include "platform/ui/UiRegistration.h"
#include "presentation/PresentationTypes.h"
#include "utilities/camera_shake/CameraShakeTypes.h"
#include "utilities/collision_delegates/CollisionDelegateTypes.h"
#include "utilities/slow_motion/SlowMotionTypes.h"

namespace Brakka {

void RegisterGameTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a call made from within one of the registrations returns at
    // once instead of starting the list again.
    registered = true;
    Platform::RegisterAnimationTypes();
    Platform::RegisterUiTypes();
    Platform::RegisterPhysicsTypes();
    Tovel::CollisionDelegates::RegisterCollisionDelegateTypes();
    Tovel::EasingUtils::RegisterEasingTypes();
    Tovel::TimeEffects::RegisterSlowMotionTypes();
    Tovel::CameraEffects::RegisterCameraShakeTypes();
    RegisterMonetisationTypes();
    // This adds start-up hooks rather than types. It stands behind the same guard, so calling
    // RegisterGameTypes again does not add the hooks a second time.
    AddMonetisationStartupHooks();
    RegisterFlowTypes();
    RegisterFighterTypes();
    RegisterCombatTypes();
    RegisterEnemyTypes();
    RegisterEconomyTypes();
    RegisterFighterControlTypes();
    RegisterCombatMoveTypes();
    RegisterSuperPunchTypes();
    RegisterPersistenceTypes();
    RegisterPresentationTypes();
    RegisterCombosTypes();
    RegisterReviveTypes();
    RegisterGlueTypes();
}

} // namespace Brakka
