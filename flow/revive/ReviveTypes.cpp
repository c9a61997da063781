/*
 * Enters the five revive and bonus level components in the global type registry, each under a name
 * equal to its class name.
 */
#include "flow/revive/ReviveTypes.h"

#include "flow/revive/BonusLvlFOVChanger.h"
#include "flow/revive/BonusLvlShowChecker.h"
#include "flow/revive/ReviveChecker.h"
#include "flow/revive/ReviveLogic.h"

#include "platform/core/TypeRegistry.h"

namespace Brakka {

void RegisterReviveTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    // The string is separate from the C++ type, so renaming a class does not change the name that
    // content has to use.
    registry.RegisterComponent<ReviveLogic>("ReviveLogic");
    registry.RegisterComponent<ReviveChecker>("ReviveChecker");
    registry.RegisterComponent<BonusLvlShowChecker>("BonusLvlShowChecker");
    registry.RegisterComponent<BonusLvlActivator>("BonusLvlActivator");
    registry.RegisterComponent<BonusLvlFOVChanger>("BonusLvlFOVChanger");
}

} // namespace Brakka
