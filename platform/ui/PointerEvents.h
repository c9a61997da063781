#pragma once

#include "platform/core/MathTypes.h"
#include "platform/core/Object.h"

namespace Platform {

class GameObject;

// What a UI element hears about one pointer. Positions are screen pixels, bottom-left origin.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0, 0};
    Vector2 delta{0, 0}; // since the previous event of this pointer
    Vector2 pressPosition{0, 0};
    bool dragging = false;
    Ref<GameObject> pointerCurrentRaycast; // the top-most element under the pointer
    Ref<GameObject> pointerEnter;          // the element the pointer is over
    Ref<GameObject> pointerPress;          // the element that took the press
    Ref<GameObject> pointerDrag;           // the element being dragged
};

// Components implement these to receive pointer events on their object. An event goes to the
// top-most raycast target under the pointer and then up its parents to the first object with a
// handler for it; every handler component on that object is called.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& event) = 0;
};

} // namespace Platform
