#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

class Unit;

// Sits on the collider that other fighters' aim rays hit, and leads from it back to its fighter.
class UnitTrigger : public Platform::Component {
public:
    Brakka::Unit* Unit() const { return _unit.Get(); }

    static void Describe(Platform::Fields<UnitTrigger>& f);

    Platform::Ref<Brakka::Unit> _unit;
};

} // namespace Brakka
