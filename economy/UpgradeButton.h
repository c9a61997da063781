#pragma once

#include "economy/ButtonColors.h"
#include "economy/UpgradeComponent.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <memory>

namespace Platform {
class Button;
class GameObject;
class Text;
} // namespace Platform

namespace Brakka {

class TextColorSwapper;

// A shop button: shows its upgrade's name, level and price, and can be pressed only when the
// price can be paid; otherwise it offers the upgrade for a rewarded video, once per life.
class UpgradeButton : public Platform::Component {
public:
    void UpdateTexts();
    void CheckEnabled();
    void OnUnlockedByRV() { _rvShowed = true; }
    bool RvShowed() const { return _rvShowed; }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<UpgradeButton>& f);

    std::shared_ptr<UpgradeComponent> _currentUpgrade;
    Platform::Ref<Platform::GameObject> _rvButton;
    Platform::Ref<TextColorSwapper> _colorSwapper;
    Platform::Ref<Platform::Text> _nameText;
    Platform::Ref<Platform::Text> _lvlText;
    Platform::Ref<Platform::Text> _costText;

private:
    void ShowColors(ButtonColors colors);

    Platform::Ref<Platform::Button> _button;
    bool _rvShowed = false;
};

} // namespace Brakka
