#pragma once

#include "platform/core/Component.h"
#include "platform/core/WiredEvent.h"
#include "platform/ui/PointerEvents.h"

namespace Platform {

class Graphic;

// The tint a button lays over its target graphic in each state.
struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};

    template <class F> static void Describe(F& f) {
        f.Add("normal", &ColorBlock::normal);
        f.Add("highlighted", &ColorBlock::highlighted);
        f.Add("pressed", &ColorBlock::pressed);
        f.Add("disabled", &ColorBlock::disabled);
    }
};

// A clickable element: a press and release on it raises the click, unless it is not
// interactable. Its target graphic (the image on the same object by default) shows the state.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerClickHandler {
public:
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool value);
    Graphic* GetTargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& GetColors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    // Listeners from content first, then those added in code.
    WiredEvent<>& OnClick() { return _onClick; }
    // Clicks as if pressed (if interactable).
    void Press();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;

    template <class F> static void Describe(F& f) {
        f.Add("_interactable", &Button::_interactable);
        f.Add("_targetGraphic", &Button::_targetGraphic);
        f.Add("_colors", &Button::_colors);
        f.Add("_onClick", &Button::_onClick);
        f.Method("SetInteractable", &Button::SetInteractable);
        f.Method("Press", &Button::Press);
    }

protected:
    void ApplyTint();

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    WiredEvent<> _onClick;
    bool _hovered = false;
    bool _pressed = false;
};

} // namespace Platform
