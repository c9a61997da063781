/*
 * Gives the integer state controller an enumeration interface. Requests are converted to int for
 * the base class, which does the switching, and a successful change comes back through
 * StateChanged as an enumeration value.
 */
#pragma once

#include "flow/states/StateControllerBase.h"

#include "platform/core/WiredEvent.h"

#include <type_traits>

namespace Tovel::States {

// A state controller keyed by an enumeration with 32-bit values.
template <class T> class StateControllerGeneric : public StateControllerBase {
    static_assert(std::is_enum_v<T>);

public:
    Platform::WiredEvent<T> OnStateChanged;

    // Before any change this is the enumeration value of 0, even if no such enumerator is named.
    T CurrentState() const { return IntToEnum(currentIntState); }
    static int EnumToInt(T value) { return static_cast<int>(value); }
    static T IntToEnum(int value) { return static_cast<T>(value); }

    using StateControllerBase::SetNewState;
    bool SetNewState(T newState) { return StateControllerBase::SetNewState(EnumToInt(newState)); }

    std::type_index GetStateType() const override { return typeid(T); }

    static void Describe(Platform::Fields<StateControllerGeneric<T>>& f) {
        f.template Inherit<StateControllerBase>("StateControllerBase");
        f.Add("OnStateChanged", &StateControllerGeneric<T>::OnStateChanged);
    }

protected:
    // The cast selects the overload taking T, so this does not call itself.
    void StateChanged(int newState) override { StateChanged(IntToEnum(newState)); }
    virtual void StateChanged(T newState) {
        // Wired listeners run before CallConfiguredEvent; an override of this method must call it
        // to keep both.
        OnStateChanged.Invoke(newState);
        CallConfiguredEvent();
    }
    virtual void CallConfiguredEvent() {}
};

} // namespace Tovel::States
