#pragma once

#include "platform/core/Component.h"
#include "platform/ui/UiTypes.h"

namespace Platform {

// The rectangle of a UI element, worked out from its parent's rectangle. The object's Transform
// keeps the placement: the anchored position is the local position measured from the anchor
// reference point, so moving the Transform (a dragged icon) moves the element and vice versa.
// When the parent's rectangle changes, the element keeps its anchored position.
class RectTransform : public Component {
public:
    Vector2 GetAnchorMin() const { return _anchorMin; }
    Vector2 GetAnchorMax() const { return _anchorMax; }
    Vector2 GetPivot() const { return _pivot; }
    Vector2 GetSizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value) { _sizeDelta = value; }

    Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // Margins: the corners' offsets from the anchors (left-bottom and right-top).
    Vector2 GetOffsetMin() const;
    Vector2 GetOffsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Size along an axis (0 x, 1 y) keeping the anchors; the way layout code sets a size.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in this object's local space (the pivot sits at the local origin).
    Rect GetRect() const;
    Vector2 GetSize() const;
    // The four corners in world space (screen pixels on an overlay canvas):
    // bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // Whether a world point (z ignored) falls inside the rectangle.
    bool ContainsWorldPoint(Vector2 point) const;

    // The parent's RectTransform, if the parent has one.
    RectTransform* GetParentRect() const;

    // Keeps the anchored position when the parent's rectangle has moved or resized. The UI
    // system calls this top-down before layout and drawing.
    void UpdatePlacement();
    // The same for a walk down the tree that knows the parent's RectTransform (null: none) and
    // its rectangle, so that no element works out its ancestors' rectangles again.
    void UpdatePlacement(const RectTransform* parent, const Rect& parentRect);
    // The rectangle GetRect gives, for that parent and its rectangle.
    Rect RectWithin(const RectTransform* parent, const Rect& parentRect) const;
    // The canvas fixes the size of its own rectangle.
    void SetDrivenSize(Vector2 size) {
        _driven = true;
        _drivenSize = size;
    }
    void ClearDrivenSize() { _driven = false; }

    template <class F> static void Describe(F& f) {
        f.Add("_anchorMin", &RectTransform::_anchorMin);
        f.Add("_anchorMax", &RectTransform::_anchorMax);
        f.Add("_pivot", &RectTransform::_pivot);
        f.Add("_anchoredPosition", &RectTransform::_anchoredPosition);
        f.Add("_sizeDelta", &RectTransform::_sizeDelta);
    }

private:
    Vector2 AnchorReference() const;
    Vector2 AnchorReference(const RectTransform* parent, const Rect& parentRect) const;
    void PlaceAt(Vector2 anchoredPosition);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0, 0}; // authoritative only until the first placement
    Vector2 _sizeDelta{100, 100};
    bool _placed = false;
    Vector2 _lastReference{0, 0};
    const RectTransform* _lastParent = nullptr;
    bool _driven = false;
    Vector2 _drivenSize{0, 0};
};

} // namespace Platform
