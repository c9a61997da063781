#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Input.h"
#include "platform/core/UiDrawList.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiMeshBuilder.h"

#include <map>
#include <vector>

namespace Platform {

class Canvas;
class Graphic;

// Runs the UI each frame: places every rectangle and layout, turns the frame's pointer events
// into element events (top-most raycast target first, bubbling to parents), and builds the draw
// list for the renderer.
//
// A screen-wide element behind everything else (for instance a transparent raycast-target image
// as the first child of the lowest canvas) receives every press that no element in front of it
// took: presses go to the top-most target only.
class UiSystem : public EngineSystem {
public:
    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The system that is running, if any.
    static UiSystem* Current();
    // The current engine's UI system, added to it on first use.
    static UiSystem& Require();

    // Layout, then this frame's pointer events from Input.
    void ProcessFrame();
    void OnInput() override { ProcessFrame(); }
    // Places canvases, rectangles and layout groups for a screen of this size.
    // overlaysOnly leaves world-space canvases as they are.
    void UpdateLayout(Vector2 screenSize, bool overlaysOnly = false);
    void UpdateLayout() { UpdateLayout(Input::ScreenSize()); }
    // One pointer event, as Input delivers it.
    void Dispatch(const PointerEvent& event);

    // Raycast targets under a screen point, top-most first (overlay canvases only).
    std::vector<Graphic*> Raycast(Vector2 screenPoint) const;
    // Every graphic that will be drawn, back to front.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    // Appends this frame's UI triangles (lays the UI out first).
    void BuildDrawList(UiDrawList& list);
    // How world-space canvases reach the screen; the renderer sets it from the main camera.
    void SetWorldToScreen(WorldToScreen projection) { _worldToScreen = std::move(projection); }

    // Pixels a pressed pointer must travel before a drag begins.
    float GetDragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    // Whether any element currently holds the press of this pointer.
    bool IsPointerPressing(int pointerId) const;

private:
    struct PointerState {
        PointerEventData data;
        bool pressed = false;
        bool eligibleForClick = false;
        std::vector<Ref<GameObject>> hovered; // the element under the pointer, then its parents
    };

    void RaycastInto(Vector2 screenPoint, std::vector<Graphic*>& hits) const;
    void Hover(PointerState& state, GameObject* target);
    // Handlers may destroy objects, so everything past a handler call is held by weak reference.
    void Press(PointerState& state, const Ref<GameObject>& hit);
    void Move(PointerState& state, const Ref<GameObject>& hit);
    void Release(PointerState& state, const Ref<GameObject>& hit);

    std::map<int, PointerState> _pointers;
    WorldToScreen _worldToScreen;
    float _dragThreshold = 10;
    // Kept from frame to frame, so that a frame's layout and input pass allocate nothing.
    std::vector<Canvas*> _roots;
    std::vector<PointerEvent> _events;
    std::vector<Graphic*> _hits;
    mutable std::vector<Canvas*> _raycastRoots;
    mutable std::vector<Graphic*> _raycastGraphics;
    std::vector<Ref<GameObject>> _hoverChain;
    std::vector<Ref<GameObject>> _hoverPrevious;
};

} // namespace Platform
