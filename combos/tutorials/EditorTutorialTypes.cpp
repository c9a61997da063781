/*
 * Registers two tutorial components with the type registry, each under a string equal to its class
 * name.
 */
#include "combos/tutorials/EditorTutorialTypes.h"

#include "combos/tutorials/InventoryTutorialLogic.h"
#include "combos/tutorials/TutorialCell.h"
#include "platform/core/TypeRegistry.h"

namespace Brakka {

void RegisterEditorTutorialTypes(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<InventoryTutorialLogic>("InventoryTutorialLogic");
    registry.RegisterComponent<TutorialCell>("TutorialCell");
}

} // namespace Brakka
