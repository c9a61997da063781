#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace Brakka {

// The camera rig: glides along the arena (world z) after its target and keeps its own height
// and distance, so the fighter stays in the middle of the screen while stages pass by.
class CameraFollow : public Platform::Component {
public:
    void Start() override;
    void LateUpdate() override;

    static void Describe(Platform::Fields<CameraFollow>& f) {
        f.Add("_target", &CameraFollow::_target)
            .Add("_sharpness", &CameraFollow::_sharpness)
            .Add("_offsetZ", &CameraFollow::_offsetZ);
    }

    Platform::Ref<Platform::GameObject> _target;
    // How quickly the rig catches up: the share of the gap closed per second, as a rate.
    float _sharpness = 6;
    float _offsetZ = 0;
};

} // namespace Brakka
