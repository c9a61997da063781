/*
 * Enters the input, dash, attraction and death components into the global type registry, together
 * with the enum for input areas. It is one straight list of calls in which each type is paired
 * with the text name that content uses.
 */
#include "fighters/FighterControlTypes.h"

#include "fighters/dash/DashToEnemy.h"
#include "fighters/dash/TargetAttractor.h"
#include "fighters/death/ObjectPhysicsSwitch.h"
#include "fighters/death/PlayerCanBeDamagedController.h"
#include "fighters/death/RotateToDamageCauser.h"
#include "fighters/death/UnitDeathHandler.h"
#include "fighters/input/InputHandler.h"
#include "fighters/input/InputTrigger.h"
#include "fighters/input/PlayerInputHandler.h"
#include "platform/core/TypeRegistry.h"

namespace Brakka {

void RegisterFighterControlTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    // These names and numbers match EnemyInputArea, where None is 0, Left is 1 and Right is 2; the
    // two enums are separate types, so a change to one does not reach the other.
    registry.RegisterEnum<InputHandler::InputArea>({{"None", 0}, {"Left", 1}, {"Right", 2}});
    registry.RegisterComponent<InputHandler>("InputHandler");
    registry.RegisterComponent<PlayerInputHandler>("PlayerInputHandler");
    registry.RegisterComponent<InputTrigger>("InputTrigger");

    registry.RegisterComponent<DashToEnemy>("DashToEnemy");
    registry.RegisterComponent<TargetAttractor>("TargetAttractor");

    registry.RegisterComponent<UnitDeathHandler>("UnitDeathHandler");
    registry.RegisterComponent<ObjectPhysicsSwitch>("ObjectPhysicsSwitch");
    // No header above carries this name; the type comes in through one of the other includes.
    registry.RegisterComponent<RagdollAnimatedSwitch>("RagdollAnimatedSwitch");
    registry.RegisterComponent<RotateToDamageCauser>("RotateToDamageCauser");
    registry.RegisterComponent<PlayerCanBeDamagedController>("PlayerCanBeDamagedController");
}

} // namespace Brakka
