#include "combos/CombosTypes.h"

#include "combos/notifications/NotificationsManager.h"
#include "combos/unlock/ComboProgressBar.h"
#include "combos/unlock/ComboUnlockManager.h"
#include "combos/unlock/NewComboNotification.h"
#include "combos/unlock/UnlockedComboText.h"

#include "platform/core/TypeRegistry.h"

namespace Brakka {

namespace {
void RegisterUnlockTypes(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<ComboUnlockManager>("ComboUnlockManager");
    registry.RegisterComponent<ComboProgressBar>("ComboProgressBar");
    registry.RegisterComponent<UnlockedComboText>("UnlockedComboText");
    registry.RegisterComponent<NewComboNotification>("NewComboNotification");
}
} // namespace

void RegisterCombosTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    registry.RegisterEnum<NotificationType>({{"Revive", 0},
                                             {"ComboUnlocked", 1},
                                             {"AddMoney", 2},
                                             {"WatchRVForBonusLvl", 3},
                                             {"WatchRVForCombo", 4},
                                             {"FinishButton", 5},
                                             {"ComboProgressbar", 6},
                                             {"AddedMoney", 7},
                                             {"FreeBonusLvl", 8}});
    registry.RegisterEnum<ShowOnScreen>({{"WinScreen", 0}, {"LoseScreen", 1}});
    registry.RegisterComponent<Notification>("Notification");
    registry.RegisterComponent<NotificationOrder>("NotificationOrder");
    registry.RegisterComponent<NotificationsManager>("NotificationsManager");
    RegisterUnlockTypes(registry);
}

} // namespace Brakka
