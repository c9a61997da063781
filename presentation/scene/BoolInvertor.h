#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"

namespace Brakka {

// Passes a bool on, turned over: wires "show when the other hides".
class BoolInvertor : public Platform::Component {
public:
    using BoolEvent = Platform::WiredEvent<bool>;

    void OnBoolValueChanged(bool value) { OnBoolChanged.Invoke(!value); }
    static void Describe(Platform::Fields<BoolInvertor>& f) {
        f.Add("OnBoolChanged", &BoolInvertor::OnBoolChanged);
        f.Method("OnBoolValueChanged", &BoolInvertor::OnBoolValueChanged);
    }

    BoolEvent OnBoolChanged;
};

} // namespace Brakka
