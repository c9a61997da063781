/*
 * Matches each completed level against two tables and either unlocks a combo at once or offers it
 * for a rewarded video. Initialize turns the designer rows into maps and subscribes to level
 * completion; from then on CheckUnlockCombo finds the entry and keeps its combo in
 * _currentComboToUnlock. UnlockCombo does the unlocking and writes the save: directly for a free
 * entry, through UnlockCurrentCombo for a video one.
 */
#include "combos/unlock/ComboUnlockManager.h"

#include "combat/combos/ComboManager.h"
#include "combat/combos/ComboSequenceHandler.h"
#include "combos/notifications/NotificationsManager.h"
#include "flow/GameController.h"
#include "flow/LevelSequencer.h"
#include "persistence/GameSaver.h"
#include "platform/core/Log.h"

namespace Brakka {

void ComboUnlockManager::Describe(Platform::Fields<ComboUnlockManager>& f) {
    f.Add("_freeUnlockLevels", &ComboUnlockManager::_freeUnlockLevels)
        .Add("_unlockByRv", &ComboUnlockManager::_unlockByRv)
        .Add("OnComboUnlocked", &ComboUnlockManager::OnComboUnlocked)
        .Add("OnCompletedComboRVLevel", &ComboUnlockManager::OnCompletedComboRVLevel);
    f.Method("CheckUnlockCombo", &ComboUnlockManager::CheckUnlockCombo)
        .Method("UnlockCurrentCombo", &ComboUnlockManager::UnlockCurrentCombo);
}

void ComboUnlockManager::Initialize() {
    // A later row with the same level replaces the earlier one: rows (3, 1) and (3, 2) leave 3 ->
    // 2.
    for (const ComboUnlockPair& pair : _freeUnlockLevels)
        _freeUnlockList[pair.x] = pair.y;
    for (const ComboUnlockPair& pair : _unlockByRv)
        _rvUnlockList[pair.x] = pair.y;
    BrakkaSave& save = GameSaver::Save();
    _unlockedCombos = std::set<int>(save.UnlockedCombos.begin(), save.UnlockedCombos.end());
    if (!_instance) _instance = this;
    GameController::OnLevelCompletedEvent.Subscribe(this, [this] { CheckUnlockCombo(); });
    _subscribed = true;
    // Combo 0 is the player's from the start (the sequence handler unlocks it).
    if (save.UnlockedCombosCount() <= 0) _currentComboToUnlock = 1;
    // Decided once: if the index is already past the last combo here, CheckUnlockCombo does
    // nothing for this component's lifetime.
    _enabled = _currentComboToUnlock < ComboManager::ComboCount();
}

void ComboUnlockManager::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    if (_subscribed) GameController::OnLevelCompletedEvent.Unsubscribe(this);
}

bool ComboUnlockManager::HasCombosToUnlock() const {
    return _currentComboToUnlock < ComboManager::ComboCount();
}

bool ComboUnlockManager::IsIndexInRange(int index) const {
    return index < ComboManager::ComboCount();
}

// The free table wins when both hold the level; -1 means that neither does.
int ComboUnlockManager::GetComboIndexByLevelIndex(int levelIndex) const {
    if (auto it = _freeUnlockList.find(levelIndex); it != _freeUnlockList.end()) return it->second;
    if (auto it = _rvUnlockList.find(levelIndex); it != _rvUnlockList.end()) return it->second;
    return -1;
}

void ComboUnlockManager::CheckUnlockCombo() {
    if (!_enabled || BonusLvlManager::BonusLvlActivated) return;
    OnBeforeUnlock.Raise();
    const int passed = GameSaver::Save().LevelInfo.PassThrough;
    // The match is exact: an entry at 5 fires at a count of 5 and is not caught up at 6.
    if (auto it = _freeUnlockList.find(passed); it != _freeUnlockList.end()) {
        _currentComboToUnlock = it->second;
        _rvCombo = false;
        UnlockCombo(_currentComboToUnlock, true);
        return;
    }
    auto it = _rvUnlockList.find(passed);
    if (it == _rvUnlockList.end() || !HasCombosToUnlock()) return;
    _currentComboToUnlock = it->second;
    // Nothing is unlocked yet; this flag makes a later UnlockCurrentCombo skip the ComboUnlocked
    // notification.
    _rvCombo = true;
    NotificationsManager::EnableNotification(NotificationType::WatchRVForCombo, ShowOnScreen::WinScreen);
    OnCompletedComboRVLevel.Invoke();
}

bool ComboUnlockManager::UnlockCombo(int index, bool showNotification) {
    if (!IsIndexInRange(index)) return false;
    ComboSequenceHandler* handler = ComboSequenceHandler::Instance();
    if (!handler) {
        Platform::Log::Error("ComboUnlockManager: there is no player combo sequence to unlock combo " +
                             std::to_string(index) + " for");
        return false;
    }
    // A refusal by the handler leaves the event, the notification and the save untouched.
    if (!handler->UnlockCombo(index)) return false;
    // Listeners run before the save is updated, so a combo new to it is not in UnlockedCombos yet.
    OnComboUnlocked.Invoke(index);
    if (showNotification)
        NotificationsManager::EnableNotification(NotificationType::ComboUnlocked, ShowOnScreen::WinScreen);
    _unlockedCombos.insert(index);
    BrakkaSave& save = GameSaver::Save();
    save.UnlockedCombos.assign(_unlockedCombos.begin(), _unlockedCombos.end());
    save.NewComboUnlocked = true;
    GameSaver::SaveChanged();
    return true;
}

} // namespace Brakka
