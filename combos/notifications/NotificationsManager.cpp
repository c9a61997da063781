#include "combos/notifications/NotificationsManager.h"

#include "platform/core/Log.h"

#include <string>

namespace Brakka {

std::vector<Platform::Ref<NotificationOrder>> NotificationsManager::_screens;

void NotificationsManager::Awake() {
    _screens = _notificationScreens;
}

void NotificationsManager::OnDestroy() {
    if (_screens == _notificationScreens) _screens.clear();
}

void NotificationsManager::EnableNotification(NotificationType type, ShowOnScreen screen) {
    const auto index = static_cast<std::size_t>(screen);
    // A scene without the screen cannot show the pop-up; say so rather than read past the list.
    if (index >= _screens.size() || !_screens[index]) {
        Platform::Log::Error("No notification screen " + std::to_string(index) + " for notification " +
                             std::to_string(static_cast<int>(type)));
        return;
    }
    _screens[index]->EnableNotification(type);
}

} // namespace Brakka
