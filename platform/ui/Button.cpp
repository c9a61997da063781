/*
 * Turns pointer events into clicks and a tint on the target graphic. The pointer handlers set the
 * hovered and pressed flags and then call ApplyTint, which picks the colour from the whole state,
 * so a new state change must end with that call too. Pointer clicks and clicks from code both go
 * through Press.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace Platform {

void Button::SetInteractable(bool value) {
    _interactable = value;
    // Without this, a button disabled while held would look pressed when made interactable again.
    if (!value) _pressed = false;
    ApplyTint();
}

Graphic* Button::GetTargetGraphic() const {
    return _targetGraphic.Get();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    // White is the neutral tint; the old graphic would otherwise keep the last state's colour.
    if (Graphic* old = _targetGraphic.Get()) old->SetTint({1, 1, 1, 1});
    _targetGraphic = graphic;
    ApplyTint();
}

void Button::SetColors(const ColorBlock& colors) {
    _colors = colors;
    ApplyTint();
}

void Button::Press() {
    if (IsActiveAndEnabled() && _interactable) _onClick.Invoke();
}

void Button::Awake() {
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Button::OnEnable() {
    ApplyTint();
}

void Button::OnDisable() {
    _hovered = _pressed = false;
    ApplyTint();
}

void Button::OnPointerDown(PointerEventData&) {
    _pressed = _interactable;
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
    _pressed = false;
    ApplyTint();
}

void Button::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    ApplyTint();
}

void Button::OnPointerExit(PointerEventData&) {
    _hovered = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::ApplyTint() {
    Graphic* graphic = _targetGraphic.Get();
    if (!graphic) return;
    // The order is the priority: a button both hovered and held shows the pressed colour.
    if (!_interactable)
        graphic->SetTint(_colors.disabled);
    else if (_pressed)
        graphic->SetTint(_colors.pressed);
    else if (_hovered)
        graphic->SetTint(_colors.highlighted);
    else
        graphic->SetTint(_colors.normal);
}

} // namespace Platform
