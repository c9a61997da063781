#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"

namespace Brakka {

// Turns its back to the main camera every frame, after everything has moved, so a flat UI
// element placed on it reads the right way round.
class AlwaysLookAtCamera : public Platform::Component {
public:
    void Awake() override;
    void LateUpdate() override;
    static void Describe(Platform::Fields<AlwaysLookAtCamera>&) {}

private:
    Platform::Ref<Platform::GameObject> _cameraTransform;
};

} // namespace Brakka
