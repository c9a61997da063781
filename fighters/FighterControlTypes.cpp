#include "fighters/FighterControlTypes.h"

#include "fighters/death/ObjectPhysicsSwitch.h"
#include "fighters/death/PlayerCanBeDamagedController.h"
#include "fighters/death/UnitDeathHandler.h"
#include "fighters/input/InputHandler.h"
#include "platform/core/TypeRegistry.h"

namespace Brakka {

void RegisterFighterControlTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    registry.RegisterEnum<InputHandler::InputArea>({{"None", 0}, {"Left", 1}, {"Right", 2}});
    registry.RegisterComponent<InputHandler>("InputHandler");

    registry.RegisterComponent<UnitDeathHandler>("UnitDeathHandler");
    registry.RegisterComponent<ObjectPhysicsSwitch>("ObjectPhysicsSwitch");
    registry.RegisterComponent<RagdollAnimatedSwitch>("RagdollAnimatedSwitch");
    registry.RegisterComponent<RotateToDamageCauser>("RotateToDamageCauser");
    registry.RegisterComponent<PlayerCanBeDamagedController>("PlayerCanBeDamagedController");
}

} // namespace Brakka
