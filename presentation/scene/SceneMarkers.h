#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

// Markers in scene data, without behaviour of their own.
class AntiRotator : public Platform::Component {
public:
    static void Describe(Platform::Fields<AntiRotator>&) {}
};

class SortCanvasesBySibillingIndex : public Platform::Component {
public:
    static void Describe(Platform::Fields<SortCanvasesBySibillingIndex>&) {}
};

} // namespace Brakka
