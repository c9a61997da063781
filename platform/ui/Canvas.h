#pragma once

#include "platform/core/Component.h"
#include "platform/ui/UiTypes.h"

#include <vector>

namespace Platform {

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// The root of a UI tree. An overlay canvas covers the screen: its object is placed so that world
// units are screen pixels, and its rectangle measures the screen in reference units (with
// ScaleWithScreenSize, a 1080 x 1920 layout keeps its proportions on any phone). A world-space
// canvas lives in the 3D scene (a health bar over a fighter); the UI system projects it with the
// camera the renderer provides. Canvases draw in sorting order, then in the order they were enabled.
class Canvas : public Component {
public:
    CanvasRenderMode GetRenderMode() const { return _renderMode; }
    // A canvas turned into a world-space one gives its placement back to its Transform.
    void SetRenderMode(CanvasRenderMode mode);
    CanvasScaleMode GetScaleMode() const { return _scaleMode; }
    void SetScaleMode(CanvasScaleMode mode) { _scaleMode = mode; }
    Vector2 GetReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 value) { _referenceResolution = value; }
    // 0 scales by width, 1 by height, between blends the two (logarithmically).
    float GetMatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { _matchWidthOrHeight = value; }
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int value) { _sortingOrder = value; }

    // Screen pixels per reference unit for a screen of this size.
    float ScaleFactorFor(Vector2 screenSize) const;
    float GetScaleFactor() const { return _scaleFactor; }

    // Places an overlay canvas over a screen of this size.
    void Fit(Vector2 screenSize);

    // Enabled canvases that have no canvas above them, in drawing order (back to front).
    // overlaysOnly: only the overlay ones (those that take presses).
    static std::vector<Canvas*> RootCanvases(bool overlaysOnly = false);
    // The same into a list the caller keeps, so that a per-frame caller allocates nothing.
    static void RootCanvases(std::vector<Canvas*>& roots, bool overlaysOnly = false);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class F> static void Describe(F& f) {
        f.Add("_renderMode", &Canvas::_renderMode);
        f.Add("_scaleMode", &Canvas::_scaleMode);
        f.Add("_referenceResolution", &Canvas::_referenceResolution);
        f.Add("_matchWidthOrHeight", &Canvas::_matchWidthOrHeight);
        f.Add("_sortingOrder", &Canvas::_sortingOrder);
    }

private:
    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    CanvasScaleMode _scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 _referenceResolution{1080, 1920};
    float _matchWidthOrHeight = 0;
    int _sortingOrder = 0;
    float _scaleFactor = 1;
    long _enableSerial = 0;
};

} // namespace Platform
