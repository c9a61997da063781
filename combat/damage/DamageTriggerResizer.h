#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/physics/CapsuleCollider.h"

namespace Brakka {

// Sets the reach of a fighter's hits: the radius of its damage trigger.
class DamageTriggerResizer : public Platform::Component {
public:
    void Resize(float size);
    float GetCurrentSize() const;

    static void Describe(Platform::Fields<DamageTriggerResizer>& f);

    Platform::Ref<Platform::CapsuleCollider> _collider;
};

} // namespace Brakka
