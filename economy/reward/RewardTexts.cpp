/*
 * Puts the reward amounts into on-screen labels. The wheel's button is rewritten whenever the
 * getter publishes a value, whereas the finish screen's labels copy the static amounts on being
 * enabled and do not follow later changes.
 */
#include "economy/reward/RewardTexts.h"

namespace Brakka {

void MultiplierButtonNamer::Awake() {
    if (MultiplierValueGetter* getter = _valueGetter.Get()) {
        // Registered under this component's address, the key by which OnDestroy removes it.
        getter->OnValueChanged.AddListener([this](int value) { UpdateText(value); }, this);
        _subscribed = getter;
    }
}

void MultiplierButtonNamer::OnDestroy() {
    if (MultiplierValueGetter* getter = _subscribed.Get()) getter->OnValueChanged.RemoveListener(this);
}

void MultiplierButtonNamer::UpdateText(int value) {
    if (Platform::Text* text = _buttonName.Get())
        text->SetText("get " + std::to_string(value * MoneyAddSettings::MoneyToAdd) + " " + _moneyIconCode);
}

void AddedMoneyText::Awake() {
    // The plain reward stands in until ChangeText receives an amount.
    ChangeText(MoneyAddSettings::MoneyToAdd);
}

void AddedMoneyText::ChangeText(int count) {
    // The amount actually credited: after a video that is the multiplied reward.
    if (Platform::Text* text = _moneyText.Get())
        text->SetText("+" + std::to_string(count) + " " + _moneyIconSprite);
}

std::string MoneyAdderDrawer::SpriteTag(const std::string& spriteName) {
    return " <sprite name=\"" + spriteName + "\">";
}

void MoneyAdderDrawer::OnEnable() {
    // A lost level's screen fills its one label, without an icon tag, and leaves both button
    // labels untouched.
    if (!_winScreen) {
        if (Platform::Text* text = _moneyToAddText.Get())
            text->SetText("+" + std::to_string(MoneyAddSettings::MoneyToaddByLose));
        return;
    }
    const std::string tag = SpriteTag(_spriteName);
    if (Platform::Text* text = _rvButtonText.Get())
        text->SetText("get " + std::to_string(MoneyAddSettings::MoneyToAddByRV) + tag);
    if (Platform::Text* text = _buttonText.Get())
        text->SetText("get " + std::to_string(MoneyAddSettings::MoneyToAdd) + tag);
}

} // namespace Brakka
