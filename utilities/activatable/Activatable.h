#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"

#include <cstdint>

namespace Tovel::Activation {

// The activation gate of a scene object: requests pass or not by mode, and those that pass are
// recorded, handed to ActivationChanged and announced to the listeners wired in the scene.
class Activatable : public Platform::Component {
public:
    enum class Mode : std::int32_t { OnBoth = 0, OnActivate = 1, OnDeactivate = 2 };
    using ActivationEvent = Platform::WiredEvent<bool>;

    Mode ActivationMode() const { return mode; }
    void SetActivationMode(Mode value) { mode = value; }
    bool OnlyOnChange() const { return onlyOnChange; }
    void SetOnlyOnChange(bool value) { onlyOnChange = value; }
    ActivationEvent& OnActivationChanged() { return onActivationChanged; }

    bool ShouldProceed(bool isActive) const;
    // Not virtual on purpose: code that drives any gate always runs the gate's own rules.
    void SetActive(bool isActive);

    // The last state that passed the gate.
    bool CurrentActive = false;

    static void Describe(Platform::Fields<Activatable>& f) {
        f.Add("mode", &Activatable::mode);
        f.Add("onlyOnChange", &Activatable::onlyOnChange);
        f.Add("onActivationChanged", &Activatable::onActivationChanged);
        f.Add("CurrentActive", &Activatable::CurrentActive);
        f.Method("SetActive", &Activatable::SetActive);
    }

protected:
    virtual void ActivationChanged(bool /*isActive*/) {}

    Mode mode = Mode::OnBoth;
    bool onlyOnChange = false;
    ActivationEvent onActivationChanged;
};

} // namespace Tovel::Activation
