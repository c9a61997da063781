#include "economy/UpgradeButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/TextColorSwapper.h"

#include <string>

namespace Brakka {

void UpgradeButton::Describe(Platform::Fields<UpgradeButton>& f) {
    f.Add("_currentUpgrade", &UpgradeButton::_currentUpgrade)
        .Add("_rvButton", &UpgradeButton::_rvButton)
        .Add("_colorSwapper", &UpgradeButton::_colorSwapper)
        .Add("_nameText", &UpgradeButton::_nameText)
        .Add("_lvlText", &UpgradeButton::_lvlText)
        .Add("_costText", &UpgradeButton::_costText);
    f.Method("UpdateTexts", &UpgradeButton::UpdateTexts)
        .Method("CheckEnabled", &UpgradeButton::CheckEnabled)
        .Method("OnUnlockedByRV", &UpgradeButton::OnUnlockedByRV);
}

void UpgradeButton::Awake() {
    _button = GetComponent<Platform::Button>();
    _rvShowed = false;
    if (!_currentUpgrade) return;
    UpdateTexts();
    if (_nameText) _nameText->SetText(_currentUpgrade->UpgradeName());
    // A new level has a new price: whether it can be paid is checked again too (the fighter's
    // upgrade system may set the saved level after this button has looked).
    _currentUpgrade->OnLevelChanged.Subscribe(this, [this] {
        UpdateTexts();
        CheckEnabled();
    });
    CheckEnabled();
}

void UpgradeButton::OnDestroy() {
    if (_currentUpgrade) _currentUpgrade->OnLevelChanged.Unsubscribe(this);
}

void UpgradeButton::UpdateTexts() {
    if (!_currentUpgrade) return;
    // Sprite 0 of the price's sprite set is the money icon.
    if (_costText) _costText->SetText(std::to_string(_currentUpgrade->Cost()) + " <sprite index=0>");
    if (_lvlText) _lvlText->SetText(std::to_string(_currentUpgrade->Level()));
}

void UpgradeButton::CheckEnabled() {
    if (!_currentUpgrade) return;
    // At the cap there is nothing left to buy: neither the button nor a video may promise a level.
    const bool atCap = _currentUpgrade->IsMaxed();
    const bool affordable = _currentUpgrade->IsAffordable();
    if (_button) _button->SetInteractable(affordable);
    if (_rvButton) _rvButton->SetActive(!affordable && !_rvShowed && !atCap);
    ShowColors(affordable ? ButtonColors::Enabled : ButtonColors::Disabled);
}

void UpgradeButton::ShowColors(ButtonColors colors) {
    if (_colorSwapper) _colorSwapper->SetColor(static_cast<int>(colors));
}

} // namespace Brakka
