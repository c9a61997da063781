/*
 * Compares the saved progress number with two lists when a level is completed and enables at most
 * one win screen offer. A separate small component raises the static bonus flag when it awakes.
 */
#include "flow/revive/BonusLvlShowChecker.h"

#include "combos/notifications/NotificationsManager.h"
#include "flow/GameController.h"
#include "flow/LevelSequencer.h"
#include "persistence/GameSaver.h"

#include <algorithm>

namespace Brakka {

namespace {
bool Holds(const std::vector<int>& levels, int level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}
} // namespace

void BonusLvlShowChecker::Awake() {
    // Awake, not Start: a level may be won before a later component's first frame.
    GameController::OnLevelCompletedEvent.Subscribe(this, [this] { CheckNeedToShow(); });
    _subscribed = true;
}

void BonusLvlShowChecker::OnDestroy() {
    if (_subscribed) GameController::OnLevelCompletedEvent.Unsubscribe(this);
}

void BonusLvlShowChecker::CheckNeedToShow() {
    // Read when the event fires, so the lists are matched against the number the save holds at
    // that moment.
    const int passed = GameSaver::Save().LevelInfo.PassThrough;
    // This list takes priority: if 5 is in both lists, passing 5 enables only the video offer.
    // OnNeedToShowBonus belongs to this branch and is not invoked for the free one.
    if (Holds(_showBonusAfterLvls, passed)) {
        OnNeedToShowBonus.Invoke();
        NotificationsManager::EnableNotification(NotificationType::WatchRVForBonusLvl,
                                                 ShowOnScreen::WinScreen);
        return;
    }
    if (Holds(_showFreeBonusAfterLvls, passed))
        NotificationsManager::EnableNotification(NotificationType::FreeBonusLvl, ShowOnScreen::WinScreen);
}

void BonusLvlActivator::Awake() {
    BonusLvlManager::BonusLvlActivated = true;
}

} // namespace Brakka
