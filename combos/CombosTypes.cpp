#include "combos/CombosTypes.h"

#include "combos/notifications/NotificationsManager.h"

#include "platform/core/TypeRegistry.h"

namespace Brakka {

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
}

} // namespace Brakka
