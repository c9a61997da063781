#include "platform/ui/UiSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <deque>

namespace Platform {

namespace {

UiSystem* current = nullptr;

template <class H> void HandlersOn(GameObject& object, std::vector<Ref<Component>>& handlers) {
    if (!object.IsActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (dynamic_cast<H*>(component.get())) handlers.emplace_back(component.get());
    }
}

template <class H> bool HasHandler(GameObject& object) {
    if (!object.IsActiveInHierarchy()) return false;
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<H*>(component.get())) return true;
    }
    return false;
}

// The object itself or the nearest parent that handles H.
template <class H> GameObject* HandlerObject(GameObject* start) {
    for (Transform* t = start ? &start->GetTransform() : nullptr; t; t = t->GetParent()) {
        if (HasHandler<H>(t->GetGameObject())) return &t->GetGameObject();
    }
    return nullptr;
}

// Lists of handlers, one per nesting level (a handler may raise pointer events itself), kept so
// that a press allocates nothing once the lists have grown.
std::deque<std::vector<Ref<Component>>>& HandlerLists() {
    static std::deque<std::vector<Ref<Component>>> lists;
    return lists;
}
std::size_t handlerDepth = 0;

// Calls every H on the object; a handler may destroy or hide things, so each is re-checked.
template <class H, class Call> bool Execute(GameObject* object, Call call) {
    if (!object) return false;
    if (HandlerLists().size() <= handlerDepth) HandlerLists().emplace_back();
    std::vector<Ref<Component>>& handlers = HandlerLists()[handlerDepth];
    handlers.clear();
    HandlersOn<H>(*object, handlers);
    struct Nesting {
        Nesting() { ++handlerDepth; }
        ~Nesting() { --handlerDepth; }
    } nesting;
    for (const Ref<Component>& handler : handlers) {
        if (Component* c = handler.Get(); c && c->IsActiveAndEnabled()) call(*dynamic_cast<H*>(c));
    }
    return !handlers.empty();
}

// Top-down, each element handed its parent's rectangle: working it out from the element would
// walk every ancestor again.
void LayoutTree(Transform& transform, const RectTransform* parent, const Rect& parentRect) {
    GameObject& object = transform.GetGameObject();
    if (!object.IsActiveInHierarchy()) return;
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect) rect->UpdatePlacement(parent, parentRect);
    // Most objects have no layout controller; the remembered lookup says so without a cast each.
    if (object.GetComponent<ILayoutController>()) {
        for (const auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (auto* controller = dynamic_cast<ILayoutController*>(component.get()))
                controller->ApplyLayout();
        }
    }
    // After the layouts, which may have resized this element.
    const Rect area = rect ? rect->RectWithin(parent, parentRect) : Rect{};
    // A layout moves nothing in the tree; walking by position stays safe even if a handler did.
    for (std::size_t i = 0; i < transform.Children().size(); ++i)
        LayoutTree(*transform.Children()[i], rect, area);
}

void CollectGraphics(Transform& transform, std::vector<Graphic*>& out) {
    GameObject& object = transform.GetGameObject();
    if (!object.IsActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) out.push_back(graphic);
    }
    for (Transform* child : transform.Children())
        CollectGraphics(*child, out);
}

} // namespace

UiSystem::UiSystem() {
    current = this;
}
UiSystem::~UiSystem() {
    if (current == this) current = nullptr;
}

UiSystem& UiSystem::Require() {
    if (Engine::HasCurrent()) return Engine::Current().RequireSystem<UiSystem>();
    static UiSystem standalone;
    return current ? *current : standalone;
}

UiSystem* UiSystem::Current() {
    return current;
}

void UiSystem::ProcessFrame() {
    // Only the canvases that take presses need placing before the events; world-space ones (the
    // bars over every fighter) are placed when the frame is drawn.
    UpdateLayout(Input::ScreenSize(), true);
    // Copy: a handler may queue more input, which belongs to the next frame anyway.
    _events.assign(Input::PointerEvents().begin(), Input::PointerEvents().end());
    for (const PointerEvent& event : _events)
        Dispatch(event);
}

void UiSystem::UpdateLayout(Vector2 screenSize, bool overlaysOnly) {
    Canvas::RootCanvases(_roots, overlaysOnly);
    for (Canvas* canvas : _roots) {
        canvas->Fit(screenSize);
        Transform& root = canvas->GetTransform();
        const auto* rect = root.GetGameObject().GetComponent<RectTransform>();
        const RectTransform* parent = rect ? rect->GetParentRect() : nullptr;
        LayoutTree(root, parent, parent ? parent->GetRect() : Rect{});
    }
}

std::vector<Graphic*> UiSystem::GraphicsInDrawOrder() const {
    std::vector<Graphic*> graphics;
    for (Canvas* canvas : Canvas::RootCanvases())
        CollectGraphics(canvas->GetTransform(), graphics);
    return graphics;
}

std::vector<Graphic*> UiSystem::Raycast(Vector2 screenPoint) const {
    std::vector<Graphic*> hits;
    RaycastInto(screenPoint, hits);
    return hits;
}

void UiSystem::RaycastInto(Vector2 screenPoint, std::vector<Graphic*>& hits) const {
    hits.clear();
    Canvas::RootCanvases(_raycastRoots, true);
    for (Canvas* canvas : _raycastRoots) {
        if (canvas->GetRenderMode() != CanvasRenderMode::ScreenSpaceOverlay) continue;
        _raycastGraphics.clear();
        CollectGraphics(canvas->GetTransform(), _raycastGraphics);
        for (Graphic* g : _raycastGraphics) {
            if (g->GetRaycastTarget() && g->HitTest(screenPoint)) hits.push_back(g);
        }
    }
    std::reverse(hits.begin(), hits.end()); // drawn last is in front
}

void UiSystem::BuildDrawList(UiDrawList& list) {
    UpdateLayout();
    UiMeshBuilder builder(list);
    for (Canvas* canvas : Canvas::RootCanvases()) {
        const bool world = canvas->GetRenderMode() == CanvasRenderMode::WorldSpace;
        if (world && !_worldToScreen) continue;
        builder.SetProjection(world ? &_worldToScreen : nullptr);
        std::vector<Graphic*> graphics;
        CollectGraphics(canvas->GetTransform(), graphics);
        for (Graphic* g : graphics) {
            builder.SetMatrix(g->GetTransform().LocalToWorldMatrix());
            g->Populate(builder);
        }
        builder.Flush(); // canvases never mix: each draws over the one before
    }
}

bool UiSystem::IsPointerPressing(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.pressed && it->second.data.pointerPress;
}

void UiSystem::Dispatch(const PointerEvent& event) {
    PointerState& state = _pointers[event.pointerId];
    PointerEventData& data = state.data;
    data.pointerId = event.pointerId;
    data.delta = event.position - data.position;
    if (event.phase == PointerPhase::Down && !state.pressed) data.delta = {0, 0};
    data.position = event.position;
    RaycastInto(event.position, _hits);
    const Ref<GameObject> hit(_hits.empty() ? nullptr : &_hits.front()->GetGameObject());
    data.pointerCurrentRaycast = hit;
    switch (event.phase) {
    case PointerPhase::Down:
        Press(state, hit);
        break;
    case PointerPhase::Move:
        Move(state, hit);
        break;
    case PointerPhase::Up:
        Release(state, hit);
        break;
    }
}

void UiSystem::Hover(PointerState& state, GameObject* target) {
    // Both lists are kept from call to call; handlers below use only copies made before them.
    std::vector<Ref<GameObject>>& chain = _hoverChain;
    std::vector<Ref<GameObject>>& previous = _hoverPrevious;
    chain.clear();
    for (Transform* t = target ? &target->GetTransform() : nullptr; t; t = t->GetParent()) {
        chain.emplace_back(&t->GetGameObject());
    }
    auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& object) {
        return std::find(list.begin(), list.end(), object) != list.end();
    };
    PointerEventData& data = state.data;
    previous.swap(state.hovered);
    state.hovered = chain;
    data.pointerEnter = target;
    for (const Ref<GameObject>& old : previous) {
        if (old && !contains(chain, old)) {
            Execute<IPointerExitHandler>(old.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }
    for (const Ref<GameObject>& entered : chain) {
        if (entered && !contains(previous, entered)) {
            Execute<IPointerEnterHandler>(entered.Get(),
                                          [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
}

void UiSystem::Press(PointerState& state, const Ref<GameObject>& hit) {
    PointerEventData& data = state.data;
    Hover(state, hit.Get());
    state.pressed = true;
    state.eligibleForClick = true;
    data.pressPosition = data.position;
    data.dragging = false;
    data.pointerDrag = HandlerObject<IDragHandler>(hit.Get());
    Ref<GameObject> press(HandlerObject<IPointerDownHandler>(hit.Get()));
    if (press) {
        data.pointerPress = press;
        Execute<IPointerDownHandler>(press.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    } else {
        // An element that only cares about clicks still owns the press.
        data.pointerPress = HandlerObject<IPointerClickHandler>(hit.Get());
    }
}

void UiSystem::Move(PointerState& state, const Ref<GameObject>& hit) {
    PointerEventData& data = state.data;
    Hover(state, hit.Get());
    if (!state.pressed || !data.pointerDrag) return;
    if (!data.dragging && glm::length(data.position - data.pressPosition) >= _dragThreshold) {
        data.dragging = true;
        // A drag that belongs to another element (a list behind a button) cancels the click.
        if (data.pointerDrag != data.pointerPress) state.eligibleForClick = false;
        Execute<IBeginDragHandler>(data.pointerDrag.Get(),
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    if (data.dragging)
        Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void UiSystem::Release(PointerState& state, const Ref<GameObject>& hit) {
    PointerEventData& data = state.data;
    if (state.pressed) {
        Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* clickTarget = HandlerObject<IPointerClickHandler>(hit.Get());
        if (state.eligibleForClick && clickTarget && data.pointerPress == clickTarget) {
            Execute<IPointerClickHandler>(clickTarget,
                                          [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
        if (data.dragging) {
            Execute<IDropHandler>(HandlerObject<IDropHandler>(hit.Get()),
                                  [&](IDropHandler& h) { h.OnDrop(data); });
            Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
    }
    state.pressed = false;
    state.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    // A lifted finger is over nothing.
    Hover(state, nullptr);
}

} // namespace Platform
