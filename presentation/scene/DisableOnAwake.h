#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace Brakka {

// Lets an object be authored visible yet start hidden, to be switched on later.
class DisableOnAwake : public Platform::Component {
public:
    void Awake() override { GetGameObject().SetActive(false); }
    static void Describe(Platform::Fields<DisableOnAwake>&) {}
};

} // namespace Brakka
