#pragma once

#include "platform/core/Component.h"

#include <functional>

namespace Tovel::AdsWrapping {

// Waits, across scene loads, until the banner can show; shows it, reports it once and removes
// its own scene object.
class BannerAwaiter : public Platform::Component {
public:
    std::function<void()> OnShown;

    // Survives scene loads from the moment it exists: it is often made before the first scene.
    void Awake() override;
    void Start() override;

private:
    Platform::Routine WaitAndShow();
};

} // namespace Tovel::AdsWrapping
