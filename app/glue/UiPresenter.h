#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/UiDrawList.h"

namespace Brakka {

// Hands the UI toolkit's triangles to the renderer every frame, and gives world-space canvases
// (health bars over fighters) the main camera's projection. Headless it still builds the list, so
// tests and benchmarks pay what a phone would.
class UiPresenter : public Platform::EngineSystem {
public:
    void OnPreRender() override;

private:
    Platform::UiDrawList _list;
    const void* _projectedUi = nullptr;
};

} // namespace Brakka
