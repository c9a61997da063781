#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

// A fighter's health bar. For now only its place: fighters name it in their `_healthBar` field so
// that content can wire bars before the bar itself shows anything.
class HealthIndicator : public Platform::Component {
public:
    static void Describe(Platform::Fields<HealthIndicator>&) {}
};

} // namespace Brakka
