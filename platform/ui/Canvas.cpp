#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
long nextSerial = 0;
} // namespace

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    if (mode == _renderMode) return;
    _renderMode = mode;
    if (mode == CanvasRenderMode::WorldSpace) {
        if (auto* rect = GetComponent<RectTransform>()) rect->ClearDrivenSize();
        GetTransform().SetLocalScale({1, 1, 1});
    }
}

float Canvas::ScaleFactorFor(Vector2 screenSize) const {
    if (_scaleMode == CanvasScaleMode::ConstantPixelSize) return 1;
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || screenSize.x <= 0 ||
        screenSize.y <= 0) {
        return 1;
    }
    // Blending in log space makes a screen twice as wide and half as tall come out even.
    const float logWidth = std::log2(screenSize.x / _referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / _referenceResolution.y);
    const float match = Math::Clamp01(_matchWidthOrHeight);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::Fit(Vector2 screenSize) {
    RectTransform* rect = GetComponent<RectTransform>();
    if (_renderMode != CanvasRenderMode::ScreenSpaceOverlay) {
        _scaleFactor = 1;
        return;
    }
    _scaleFactor = ScaleFactorFor(screenSize);
    Transform& transform = GetTransform();
    if (rect) {
        rect->SetPivot({0.5f, 0.5f});
        rect->SetDrivenSize(screenSize / _scaleFactor);
    }
    const Vector3 position(screenSize.x * 0.5f, screenSize.y * 0.5f, 0);
    if (transform.GetPosition() != position) transform.SetPosition(position);
    if (transform.GetRotation() != Quaternion(1, 0, 0, 0)) transform.SetRotation(Quaternion(1, 0, 0, 0));
    const Vector3 scale(_scaleFactor, _scaleFactor, _scaleFactor);
    if (transform.GetLocalScale() != scale) transform.SetLocalScale(scale);
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
    // Any scene with a canvas needs the UI in its frame loop.
    UiSystem::Require();
    Fit(Input::ScreenSize());
}

void Canvas::OnEnable() {
    _enableSerial = ++nextSerial;
    Enabled().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

std::vector<Canvas*> Canvas::RootCanvases(bool overlaysOnly) {
    std::vector<Canvas*> roots;
    RootCanvases(roots, overlaysOnly);
    return roots;
}

void Canvas::RootCanvases(std::vector<Canvas*>& roots, bool overlaysOnly) {
    roots.clear();
    for (Canvas* canvas : Enabled()) {
        // Skipped before the walk up the parents, which is the costly part for canvases deep in
        // the scene (a bar over every fighter).
        if (overlaysOnly && canvas->_renderMode != CanvasRenderMode::ScreenSpaceOverlay) continue;
        bool nested = false;
        for (Transform* t = canvas->GetTransform().GetParent(); t && !nested; t = t->GetParent()) {
            Canvas* above = t->GetGameObject().GetComponent<Canvas>();
            nested = above && above->IsActiveAndEnabled();
        }
        if (!nested) roots.push_back(canvas);
    }
    // The enabling serial breaks every tie, so a plain sort (which needs no buffer) keeps the order stable.
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        // World-space canvases sit in the scene, so they go under every overlay.
        const bool aWorld = a->_renderMode == CanvasRenderMode::WorldSpace;
        const bool bWorld = b->_renderMode == CanvasRenderMode::WorldSpace;
        if (aWorld != bWorld) return aWorld;
        if (a->_sortingOrder != b->_sortingOrder) return a->_sortingOrder < b->_sortingOrder;
        return a->_enableSerial < b->_enableSerial;
    });
}

} // namespace Platform
