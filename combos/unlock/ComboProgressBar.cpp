/*
 * Shows progress towards the next level that unlocks a combo. Before an unlock, Initialize gathers
 * the unlock levels, has SegmentFor work out the current stretch, and gives the easing its start
 * and end fill. When the easing finishes, CheckToPlayPulse pulses the bar if a combo was reached
 * and starts the deactivation timer. Once CheckEnabled disables the bar, Initialize does nothing
 * until Awake runs again.
 */
#include "combos/unlock/ComboProgressBar.h"

#include "combat/combos/ComboManager.h"
#include "flow/LevelSequencer.h"
#include "persistence/GameSaver.h"

#include <algorithm>

namespace Brakka {

void ComboProgressBar::Describe(Platform::Fields<ComboProgressBar>& f) {
    f.Add("_comboUnlockManager", &ComboProgressBar::_comboUnlockManager)
        .Add("_levelManager", &ComboProgressBar::_levelManager)
        .Add("_notification", &ComboProgressBar::_notification)
        .Add("_comboDataList", &ComboProgressBar::_comboDataList)
        .Add("_back", &ComboProgressBar::_back)
        .Add("_fill", &ComboProgressBar::_fill)
        .Add("_easeFloat", &ComboProgressBar::_easeFloat)
        .Add("_easeScale", &ComboProgressBar::_easeScale)
        .Add("_deactivationTimer", &ComboProgressBar::_deactivationTimer);
    f.Method("Close", &ComboProgressBar::Close).Method("Disable", &ComboProgressBar::Disable);
}

void ComboProgressBar::Awake() {
    if (_comboUnlockManager) _comboUnlockManager->OnBeforeUnlock.Subscribe(this, [this] { Initialize(); });
    if (_levelManager)
        _levelManager->OnLevelLoaded.Subscribe(this, [this](BrakkaLevel* l) { CheckEnabled(l); });
    _isEnabled = true;
}

void ComboProgressBar::OnDestroy() {
    if (_comboUnlockManager) _comboUnlockManager->OnBeforeUnlock.Unsubscribe(this);
    if (_levelManager) _levelManager->OnLevelLoaded.Unsubscribe(this);
    // The bar can be destroyed before an easing finishes, and the handler captures this.
    if (_easeFloat) _easeFloat->OnFinished.Unsubscribe(this);
    if (_easeScale) _easeScale->OnFinished.Unsubscribe(this);
}

void ComboProgressBar::CheckEnabled(BrakkaLevel* /*level*/) {
    // A missing unlock manager counts as nothing left to unlock, so the bar is disabled then too.
    const bool nothingLeft =
        !_comboUnlockManager || _comboUnlockManager->CurrentComboToUnlock() >= ComboManager::ComboCount();
    if (BonusLvlManager::BonusLvlActivated || nothingLeft) Disable();
}

void ComboProgressBar::Disable() {
    if (_notification) {
        _notification->SetNeedToShow(false);
        _notification->GetGameObject().SetActive(false);
    }
    _isEnabled = false;
}

void ComboProgressBar::Close() {
    if (!_notification) return;
    // Unlike Disable, this leaves _isEnabled alone, so a later Initialize can still set up the
    // bar.
    _notification->Close();
    _notification->GetGameObject().SetActive(false);
}

// Takes the keys by value because it sorts them; callers may pass them in any order and with
// duplicates.
ComboProgressSegment ComboProgressBar::SegmentFor(std::vector<int> keys, int passed) {
    ComboProgressSegment segment;
    std::stable_sort(keys.begin(), keys.end());
    // With no keys, or with passed at or beyond the largest one, there is no next stretch to fill.
    if (keys.empty() || passed >= keys.back()) {
        segment.closed = true;
        return segment;
    }
    const auto next = std::lower_bound(keys.begin(), keys.end(), passed);
    // A stretch begins just after the previous key, or at 0 before the first. With keys 2, 5, 9
    // and passed 4, next is 5, start is 3 and length is 3, so the fill goes from 1/3 to 2/3. With
    // passed 5 it goes from 2/3 to 1 and the combo counts as unlocked.
    const int start = next == keys.begin() ? 0 : *std::prev(next) + 1;
    const auto length = static_cast<float>(*next - start + 1);
    segment.next = *next;
    segment.fillAmount = std::max(0.0f, static_cast<float>(passed - start) / length);
    segment.targetFillAmount = static_cast<float>(passed - start + 1) / length;
    segment.comboUnlocked = *next == passed;
    if (segment.comboUnlocked) segment.targetFillAmount = 1;
    return segment;
}

void ComboProgressBar::Initialize() {
    if (!_isEnabled || !_comboUnlockManager || !_comboUnlockManager->HasCombosToUnlock()) return;
    const int passed = GameSaver::Save().LevelInfo.PassThrough;
    _currentLevel = passed;
    std::vector<int> keys;
    // Both unlock lists feed the same bar, so the nearest level counts whichever list it comes
    // from.
    for (const auto& [level, combo] : _comboUnlockManager->FreeUnlockList())
        keys.push_back(level);
    for (const auto& [level, combo] : _comboUnlockManager->RVUnlockList())
        keys.push_back(level);
    const ComboProgressSegment segment = SegmentFor(keys, passed);
    if (segment.closed) {
        Close();
        return;
    }
    _currentLevel = passed + 1;
    _fillAmount = segment.fillAmount;
    _targetFillAmount = segment.targetFillAmount;
    _comboUnlocked = segment.comboUnlocked;
    ShowSprites(_comboUnlockManager->GetComboIndexByLevelIndex(segment.next));
    // The bar shows the starting fill at once; below, the easing only gets its range and finish
    // handler and is not started here.
    if (_fill) _fill->SetFillAmount(_fillAmount);
    if (!_easeFloat) return;
    _easeFloat->StartValue(_fillAmount);
    _easeFloat->EndValue(_targetFillAmount);
    _easeFloat->OnFinished.Subscribe(
        this, [this](Tovel::EasingUtils::EasingExecutable* e) { CheckToPlayPulse(e); });
}

void ComboProgressBar::ShowSprites(int combo) {
    // An unknown combo, or one without its own sprites, leaves the current images in place.
    if (!_comboDataList || combo < 0 || combo >= _comboDataList->ComboCount()) return;
    const ComboData& data = _comboDataList->CombosDataList()[static_cast<std::size_t>(combo)];
    if (_back && data.ProgressBarBack) _back->SetSprite(data.ProgressBarBack);
    if (_fill && data.ProgressBarFill) _fill->SetSprite(data.ProgressBarFill);
}

void ComboProgressBar::CheckToPlayPulse(Tovel::EasingUtils::EasingExecutable* /*ease*/) {
    // The handler serves one run only; the next Initialize subscribes it again.
    if (_easeFloat) _easeFloat->OnFinished.Unsubscribe(this);
    if (_comboUnlocked && _easeScale) _easeScale->TryExecute(true);
    // The timer runs whether or not the bar pulsed.
    if (_deactivationTimer) _deactivationTimer->Execute();
}

void ComboProgressBar::CloseAfterAnimation(Tovel::EasingUtils::EasingExecutable* /*ease*/) {
    if (_easeScale) _easeScale->OnFinished.Unsubscribe(this);
    Close();
}

} // namespace Brakka
