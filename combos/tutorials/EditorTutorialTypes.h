#pragma once

namespace Platform {
class TypeRegistry;
}

namespace Brakka {

// The combo editor's tutorials: InventoryTutorialLogic and TutorialCell.
void RegisterEditorTutorialTypes(Platform::TypeRegistry& registry);

} // namespace Brakka
