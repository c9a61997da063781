#include "combos/notifications/NotificationOrder.h"

#include "platform/core/GameObject.h"

namespace Brakka {

void NotificationOrder::EnableNotification(NotificationType type) {
    for (const auto& notification : _notificationOrder) {
        if (notification && notification->Type() == type) {
            notification->SetNeedToShow(true);
            return;
        }
    }
}

void NotificationOrder::Execute() {
    // A screen that is being closed wires the same call: nothing can show on it.
    if (_enabled || !GetGameObject().IsActiveInHierarchy() || !IsEnabled()) return;
    _enabled = true;
    _routine = StartRoutine(ShowRoutine());
}

void NotificationOrder::OnDisable() {
    StopRoutine(_routine);
    _enabled = false;
}

Platform::Routine NotificationOrder::ShowRoutine() {
    for (std::size_t i = 0; i < _notificationOrder.size(); ++i) {
        Notification* notification = _notificationOrder[i].Get();
        if (!notification) continue;
        notification->Show();
        // A pop-up that is not due, or closes by itself, lets the next one show in the same frame.
        if (notification->ShowComplete()) continue;
        co_await Platform::Wait::Until([this, i] {
            Notification* current = _notificationOrder[i].Get();
            return !current || current->ShowComplete();
        });
    }
    _enabled = false;
}

} // namespace Brakka
