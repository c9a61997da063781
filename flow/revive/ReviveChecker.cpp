/*
 * Offers a revive if the shared ReviveLogic exists and has one left, invoking the wired event
 * before enabling the notification.
 */
#include "flow/revive/ReviveChecker.h"

#include "combos/notifications/NotificationsManager.h"
#include "flow/revive/ReviveLogic.h"

namespace Brakka {

void ReviveChecker::CheckCanRevive() {
    ReviveLogic* logic = ReviveLogic::Instance();
    if (!logic || !logic->CanRevive()) return;
    OnCanRevive.Invoke();
    NotificationsManager::EnableNotification(NotificationType::Revive, ShowOnScreen::LoseScreen);
}

} // namespace Brakka
