/*
 * Registers the combo components and two enums with the global type registry, each under a fixed
 * string name. RegisterCombosTypes is the entry point: it fetches the registry once, registers the
 * enums and the notification components itself, then hands the same registry to one helper per
 * group. The helpers in the unnamed namespace can be called from this source file alone. Nothing
 * is kept here between calls; the result lives in the registry.
 */
#include "combos/CombosTypes.h"

#include "combos/editor/ComboCell.h"
#include "combos/editor/ComboEditButton.h"
#include "combos/editor/ComboInventory.h"
#include "combos/editor/IconDragManager.h"
#include "combos/editor/IconDropAreas.h"
#include "combos/notifications/NotificationsManager.h"
#include "combos/preview/PreviewController.h"
#include "combos/preview/PreviewImageSource.h"
#include "combos/preview/PreviewSceneReseter.h"
#include "combos/preview/PreviewStarters.h"
#include "combos/preview/RvComboContainer.h"
#include "combos/preview/RvComboIcon.h"
#include "combos/tutorials/BasesTutorialLogic.h"
#include "combos/tutorials/EditorTutorialTypes.h"
#include "combos/tutorials/ShowUpgradeTutorialOnLevel.h"
#include "combos/tutorials/SuperPunchTutorial.h"
#include "combos/tutorials/TapHighlighter.h"
#include "combos/unlock/ComboProgressBar.h"
#include "combos/unlock/ComboUnlockManager.h"
#include "combos/unlock/NewComboNotification.h"
#include "combos/unlock/UnlockedComboPreview.h"
#include "combos/unlock/UnlockedComboText.h"

#include "platform/core/TypeRegistry.h"

namespace Brakka {

namespace {
// The string is a literal separate from the class name, so renaming a class in C++ leaves its
// registered name unchanged. Change a string only together with the content that uses it.
void RegisterUnlockTypes(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<ComboUnlockManager>("ComboUnlockManager");
    registry.RegisterComponent<ComboProgressBar>("ComboProgressBar");
    registry.RegisterComponent<UnlockedComboText>("UnlockedComboText");
    registry.RegisterComponent<NewComboNotification>("NewComboNotification");
    registry.RegisterComponent<UnlockedComboPreview>("UnlockedComboPreview");
}

void RegisterEditorTypes(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<ComboCell>("ComboCell");
    // The derived cells are registered beside their base because each has its own Describe, which
    // adds fields: _lockIcon here, _cellIndex and _highlightImage for the sequence cell.
    registry.RegisterComponent<ComboInventoryCell>("ComboInventoryCell");
    registry.RegisterComponent<ComboSequenceCell>("ComboSequenceCell");
    registry.RegisterComponent<ComboInventory>("ComboInventory");
    registry.RegisterComponent<IconDragManager>("IconDragManager");
    registry.RegisterComponent<InventoryIconDragManager>("InventoryIconDragManager");
    // Differs from InventoryIconDragManager in its pointer-up step, which also raises
    // OnSuccessfulDrag after a completed swap.
    registry.RegisterComponent<TutorialInventoryIconDragManager>("TutorialInventoryIconDragManager");
    registry.RegisterComponent<SequenceIconDragManager>("SequenceIconDragManager");
    registry.RegisterComponent<IconDropToInventoryManager>("IconDropToInventoryManager");
    registry.RegisterComponent<IconDropToSequenceManager>("IconDropToSequenceManager");
    registry.RegisterComponent<ComboEditButton>("ComboEditButton");
}

// Capitals differ between neighbours, as in RvComboIcon and RVComboPreviewController, so copy a
// name exactly instead of inferring it from the one beside it.
void RegisterPreviewTypes(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<PreviewController>("PreviewController");
    registry.RegisterComponent<PreviewImageSource>("PreviewImageSource");
    registry.RegisterComponent<PreviewSceneReseter>("PreviewSceneReseter");
    registry.RegisterComponent<RvComboContainer>("RvComboContainer");
    registry.RegisterComponent<RvComboIcon>("RvComboIcon");
    registry.RegisterComponent<RVComboPreviewController>("RVComboPreviewController");
    registry.RegisterComponent<PreviewComboHolder>("PreviewComboHolder");
    registry.RegisterComponent<BonusLvlComboPreview>("BonusLvlComboPreview");
}

// The editor's own tutorial types are not in this group; RegisterEditorTutorialTypes adds them at
// the end of RegisterCombosTypes.
void RegisterTutorialTypes(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<BasesTutorialLogic>("BasesTutorialLogic");
    registry.RegisterComponent<SuperPunchTutorial>("SuperPunchTutorial");
    registry.RegisterComponent<ShowUpgradeTutorialOnLevel>("ShowUpgradeTutorialOnLevel");
    registry.RegisterComponent<TapHighlighter>("TapHighlighter");
}
} // namespace

void RegisterCombosTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    // Every name carries its number explicitly, so ComboProgressbar means 6 wherever it stands in
    // the list. A new enumerator needs its own entry with the same number as in the enum, or text
    // and code would disagree.
    registry.RegisterEnum<NotificationType>({{"Revive", 0},
                                             {"ComboUnlocked", 1},
                                             {"AddMoney", 2},
                                             {"WatchRVForBonusLvl", 3},
                                             {"WatchRVForCombo", 4},
                                             {"FinishButton", 5},
                                             {"ComboProgressbar", 6},
                                             {"AddedMoney", 7},
                                             {"FreeBonusLvl", 8}});
    // WinScreen is 0, so it is also what a zero-initialized ShowOnScreen holds.
    registry.RegisterEnum<ShowOnScreen>({{"WinScreen", 0}, {"LoseScreen", 1}});
    registry.RegisterComponent<Notification>("Notification");
    registry.RegisterComponent<NotificationOrder>("NotificationOrder");
    registry.RegisterComponent<NotificationsManager>("NotificationsManager");
    // Each helper receives the same reference, so all groups end up in one registry.
    RegisterUnlockTypes(registry);
    RegisterEditorTypes(registry);
    RegisterPreviewTypes(registry);
    RegisterTutorialTypes(registry);
    RegisterEditorTutorialTypes(registry);
}

} // namespace Brakka
