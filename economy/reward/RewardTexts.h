#pragma once

#include "economy/multiplier/MultiplierValueGetter.h"
#include "economy/reward/MoneyAddSettings.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Text.h"

#include <string>

namespace Brakka {

// The video button under the wheel: "get <multiplier × reward> <icon>".
class MultiplierButtonNamer : public Platform::Component {
public:
    void UpdateText(int value);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<MultiplierButtonNamer>& f) {
        f.Add("_valueGetter", &MultiplierButtonNamer::_valueGetter)
            .Add("_buttonName", &MultiplierButtonNamer::_buttonName)
            .Add("_moneyIconCode", &MultiplierButtonNamer::_moneyIconCode);
        f.Method("UpdateText", &MultiplierButtonNamer::UpdateText);
    }

    Platform::Ref<MultiplierValueGetter> _valueGetter;
    Platform::Ref<Platform::Text> _buttonName;
    std::string _moneyIconCode;

private:
    Platform::Ref<MultiplierValueGetter> _subscribed;
};

// "+<amount> <icon>" once a reward has been credited.
class AddedMoneyText : public Platform::Component {
public:
    void ChangeText(int count);

    void Awake() override;

    static void Describe(Platform::Fields<AddedMoneyText>& f) {
        f.Add("_moneyText", &AddedMoneyText::_moneyText)
            .Add("_moneyIconSprite", &AddedMoneyText::_moneyIconSprite)
            .Add("_moneyAdder", &AddedMoneyText::_moneyAdder);
        f.Method("ChangeText", &AddedMoneyText::ChangeText);
    }

    Platform::Ref<Platform::Text> _moneyText;
    std::string _moneyIconSprite;
    // A designer reference that nothing reads.
    Platform::Ref<MoneyAddSettings> _moneyAdder;
};

// The reward buttons' labels of a finish screen, written each time it opens.
class MoneyAdderDrawer : public Platform::Component {
public:
    // " <sprite name="<name>">": the money icon in the text's markup.
    static std::string SpriteTag(const std::string& spriteName);

    void OnEnable() override;

    static void Describe(Platform::Fields<MoneyAdderDrawer>& f) {
        f.Add("_moneyToAddText", &MoneyAdderDrawer::_moneyToAddText)
            .Add("_rvButtonText", &MoneyAdderDrawer::_rvButtonText)
            .Add("_buttonText", &MoneyAdderDrawer::_buttonText)
            .Add("_spriteName", &MoneyAdderDrawer::_spriteName)
            .Add("_winScreen", &MoneyAdderDrawer::_winScreen);
    }

    Platform::Ref<Platform::Text> _moneyToAddText;
    Platform::Ref<Platform::Text> _rvButtonText;
    Platform::Ref<Platform::Text> _buttonText;
    std::string _spriteName;
    bool _winScreen = false;
};

} // namespace Brakka
