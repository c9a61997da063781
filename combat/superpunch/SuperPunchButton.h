#pragma once

#include "combat/superpunch/SuperPunchHolder.h"
#include "easing/EaseScale.h"
#include "easing/PulseScale.h"
#include "easing/ui/Filler.h"
#include "fighters/input/PlayerInputHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "presentation/haptics/ActivateHaptic.h"

namespace Brakka {

// The screen button of the super punch: its bar fills with the charge; once charged it glows,
// grows, pulses and buzzes, and a press (while the player may act) fires the super move.
class SuperPunchButton : public Platform::Component {
public:
    void OnButtonPressed();
    bool IsLit() const;

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<SuperPunchButton>& f);

    Platform::Ref<SuperPunchHolder> _superPunchHolder;
    Platform::Ref<PlayerInputHandler> _playerInput;
    Platform::Ref<Tovel::EasingUtils::Filler> _filler;
    Platform::Ref<Platform::Button> _button;
    Platform::Ref<Platform::GameObject> _vfxObject;
    Platform::Ref<Tovel::EasingUtils::EaseScale> _growingScaleAnimation;
    Platform::Ref<Tovel::EasingUtils::PulseScale> _pulser;
    Platform::Ref<ActivateHaptic> _haptic;

private:
    void UpdateFill(int count);
    void EnableButton();
    bool TutorialComplete() const;
    void SetClickable(bool clickable);
    bool IsClickable() const;

    Platform::Ref<SuperPunchHolder> _subscribed;
};

} // namespace Brakka
