#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"

namespace Brakka {

// Stands at a fixed offset from a target, after everything else has moved this frame.
class SimpleFollower : public Platform::Component {
public:
    void LateUpdate() override {
        if (Platform::GameObject* target = _target.Get())
            GetTransform().SetPosition(target->GetTransform().GetPosition() + _offset);
    }
    static void Describe(Platform::Fields<SimpleFollower>& f) {
        f.Add("_target", &SimpleFollower::_target).Add("_offset", &SimpleFollower::_offset);
    }

    Platform::Ref<Platform::GameObject> _target;
    Platform::Vector3 _offset{0, 0, 0};
};

} // namespace Brakka
