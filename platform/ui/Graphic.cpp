/*
 * Gives drawable components their rectangle, canvas lookup and default hit test.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

Color Graphic::DrawColor() const {
    return _color * _tint;
}

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    // Starts at the object itself; a disabled canvas is passed over for an enabled one further up.
    for (Transform* t = &GetTransform(); t; t = t->GetParent()) {
        Canvas* canvas = t->GetGameObject().GetComponent<Canvas>();
        if (canvas && canvas->IsEnabled()) return canvas;
    }
    return nullptr;
}

bool Graphic::HitTest(Vector2 screenPoint) const {
    const RectTransform* rect = GetRectTransform();
    return rect && rect->ContainsWorldPoint(screenPoint);
}

void Graphic::Awake() {
    // Without a RectTransform, HitTest would reject every point.
    if (!GetRectTransform()) GetGameObject().AddComponent<RectTransform>();
}

} // namespace Platform
