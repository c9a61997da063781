#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"

namespace Brakka {

// Keeps one object where another is, every frame; optionally puts it back when switched off.
class MoveObjectByObject : public Platform::Component {
public:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    static void Describe(Platform::Fields<MoveObjectByObject>& f) {
        f.Add("_target", &MoveObjectByObject::_target)
            .Add("_moveThis", &MoveObjectByObject::_moveThis)
            .Add("_resetonDisable", &MoveObjectByObject::_resetonDisable);
    }

    Platform::Ref<Platform::GameObject> _target;
    Platform::Ref<Platform::GameObject> _moveThis;
    bool _resetonDisable = false;

private:
    Platform::Vector3 _startPosition{0, 0, 0};
};

} // namespace Brakka
