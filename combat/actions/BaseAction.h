#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"

namespace Brakka {

// What an animator state means to the combat code. One asset is shared by every fighter whose
// states name it, so whatever it stores is shared too.
class BaseAction : public Platform::Asset {
public:
    // May a new punch start at this normalised time of the state.
    virtual bool CanBeInterruptedNow(float /*normalizedTime*/) const { return true; }
    // Is a tap accepted at this normalised time of the state.
    virtual bool IsInputValid(float /*normalizedTime*/) const { return true; }
};

// Marks idle states.
class IdleAction : public BaseAction {
public:
    static void Describe(Platform::Fields<IdleAction>& f) { f.Inherit<BaseAction>("BaseAction"); }
};

} // namespace Brakka
