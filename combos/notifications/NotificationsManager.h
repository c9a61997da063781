#pragma once

#include "combos/notifications/NotificationOrder.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <vector>

namespace Brakka {

// Publishes the screens' orders of the current game scene, so that game logic can flag a pop-up
// as due without knowing where it lives.
class NotificationsManager : public Platform::Component {
public:
    static void EnableNotification(NotificationType type, ShowOnScreen screen);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<NotificationsManager>& f) {
        f.Add("_notificationScreens", &NotificationsManager::_notificationScreens);
    }

    std::vector<Platform::Ref<NotificationOrder>> _notificationScreens;

private:
    static std::vector<Platform::Ref<NotificationOrder>> _screens;
};

} // namespace Brakka
