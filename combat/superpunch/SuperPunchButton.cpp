/*
 * Mirrors a SuperPunchHolder on screen and passes presses back to it. A count change sets the
 * bar's fraction; the charged event starts the effects and makes the button clickable if the saved
 * tutorial flag allows it. A press clears the glow and the bar before it calls DoSuperMove.
 * Whether the button is armed is read from the button itself, and IsLit from the glow object.
 */
#include "combat/superpunch/SuperPunchButton.h"

#include "persistence/GameSaver.h"

namespace Brakka {

void SuperPunchButton::Describe(Platform::Fields<SuperPunchButton>& f) {
    f.Add("_superPunchHolder", &SuperPunchButton::_superPunchHolder)
        .Add("_playerInput", &SuperPunchButton::_playerInput)
        .Add("_filler", &SuperPunchButton::_filler)
        .Add("_button", &SuperPunchButton::_button)
        .Add("_vfxObject", &SuperPunchButton::_vfxObject)
        .Add("_growingScaleAnimation", &SuperPunchButton::_growingScaleAnimation)
        .Add("_pulser", &SuperPunchButton::_pulser)
        .Add("_haptic", &SuperPunchButton::_haptic);
    f.Method("OnButtonPressed", &SuperPunchButton::OnButtonPressed);
}

void SuperPunchButton::Awake() {
    SetClickable(false);
    if (SuperPunchHolder* holder = _superPunchHolder.Get()) {
        holder->OnPunchCountChanged.AddListener([this](int count) { UpdateFill(count); }, this);
        holder->OnSuperMoveCharged.AddListener([this] { EnableButton(); }, this);
        _subscribed = holder;
    }
}

void SuperPunchButton::OnDestroy() {
    if (SuperPunchHolder* holder = _subscribed.Get()) {
        holder->OnPunchCountChanged.RemoveListener(this);
        holder->OnSuperMoveCharged.RemoveListener(this);
    }
    _subscribed = nullptr;
}

bool SuperPunchButton::IsLit() const {
    const Platform::GameObject* glow = _vfxObject.Get();
    return glow && glow->IsActiveSelf();
}

void SuperPunchButton::UpdateFill(int count) {
    const SuperPunchHolder* holder = _superPunchHolder.Get();
    Tovel::EasingUtils::Filler* filler = _filler.Get();
    // A target of 0, as from a holder without a config, would divide by zero. With a target of 10,
    // a count of 4 fills the bar to 0.4.
    if (!holder || !filler || holder->TargetPunchesCount() <= 0) return;
    filler->Fill(static_cast<float>(count) / static_cast<float>(holder->TargetPunchesCount()));
}

void SuperPunchButton::EnableButton() {
    // The holder raises the charged event on each counted hit at or past the target, so a button
    // that is already clickable must not restart its effects.
    if (IsClickable()) return;
    if (Platform::GameObject* glow = _vfxObject.Get()) glow->SetActive(true);
    // Until the saved tutorial flag is set, the glow shows but the button is not made clickable
    // here.
    SetClickable(TutorialComplete());
    if (auto* grow = _growingScaleAnimation.Get()) grow->Execute(true);
    if (ActivateHaptic* haptic = _haptic.Get()) haptic->Activate();
    if (auto* pulser = _pulser.Get()) pulser->Execute(true);
}

void SuperPunchButton::OnButtonPressed() {
    const PlayerInputHandler* input = _playerInput.Get();
    // A press while the input is missing or inactive is ignored, and the glow and the charge are
    // kept.
    if (!input || !input->IsActive()) return;
    if (Platform::GameObject* glow = _vfxObject.Get()) glow->SetActive(false);
    // DoSuperMove zeroes the count without raising OnPunchCountChanged, so the bar has to be
    // emptied here.
    if (Tovel::EasingUtils::Filler* filler = _filler.Get()) filler->Fill(0);
    SetClickable(false);
    if (auto* pulser = _pulser.Get()) pulser->Execute(false);
    if (SuperPunchHolder* holder = _superPunchHolder.Get()) holder->DoSuperMove();
}

bool SuperPunchButton::TutorialComplete() const {
    return GameSaver::Save().Tutorials.SuperPunchTutorialComplete;
}

void SuperPunchButton::SetClickable(bool clickable) {
    if (Platform::Button* button = _button.Get()) button->SetInteractable(clickable);
}

bool SuperPunchButton::IsClickable() const {
    const Platform::Button* button = _button.Get();
    return button && button->IsInteractable();
}

} // namespace Brakka
