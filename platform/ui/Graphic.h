#pragma once

#include "platform/core/Component.h"
#include "platform/ui/UiMeshBuilder.h"
#include "platform/ui/UiTypes.h"

namespace Platform {

class Canvas;
class RectTransform;

// Base of everything a canvas draws. A graphic with the raycast-target flag also catches
// pointer hits inside its rectangle, even when fully transparent (a screen-wide touch area).
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool GetRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // A multiplier on top of the colour, owned by a button's colour tint.
    Color GetTint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    Color DrawColor() const;

    RectTransform* GetRectTransform() const;
    // The nearest enabled canvas above (or on) this object.
    Canvas* GetCanvas() const;

    // Adds this graphic's triangles, in its local rectangle space, to the builder.
    virtual void Populate(UiMeshBuilder& builder) = 0;
    // Whether a screen point hits this graphic (for raycast targets only).
    virtual bool HitTest(Vector2 screenPoint) const;

    void Awake() override;

    template <class F> static void DescribeGraphic(F& f) {
        f.Add("_color", &Graphic::_color);
        f.Add("_raycastTarget", &Graphic::_raycastTarget);
    }

protected:
    Color _color{1, 1, 1, 1};
    bool _raycastTarget = true;
    Color _tint{1, 1, 1, 1};
};

} // namespace Platform
