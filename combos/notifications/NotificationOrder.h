#pragma once

#include "combos/notifications/Notification.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"

#include <vector>

namespace Brakka {

// The pop-ups of one screen, shown one after another in the designer's order: each waits until
// the one before it is complete.
class NotificationOrder : public Platform::Component {
public:
    void EnableNotification(NotificationType type);
    // Starts a showing unless one is under way. The screen calls it when it opens.
    void Execute();
    bool Showing() const { return _enabled; }

    void OnDisable() override;

    static void Describe(Platform::Fields<NotificationOrder>& f) {
        f.Add("_notificationOrder", &NotificationOrder::_notificationOrder);
        f.Method("Execute", &NotificationOrder::Execute);
    }

    std::vector<Platform::Ref<Notification>> _notificationOrder;

private:
    Platform::Routine ShowRoutine();

    bool _enabled = false;
    Platform::RoutineHandle _routine;
};

} // namespace Brakka
