#pragma once

#include "utilities/activatable/Activatable.h"

#include "platform/core/GameObject.h"

#include <vector>

namespace Tovel::Activation {

// Passes a request straight on to a list of objects. Called by name (scene events), it skips the
// gate entirely; driven as a plain Activatable, only the gate runs and the list is left alone.
class PropogateActivation : public Activatable {
public:
    void SetActive(bool isActive);

    std::vector<Platform::Ref<Platform::GameObject>> objects;

    static void Describe(Platform::Fields<PropogateActivation>& f) {
        // Listed before the inherited gate so that scene events reach this one.
        f.Method("SetActive", &PropogateActivation::SetActive);
        f.Inherit<Activatable>("Activatable");
        f.Add("objects", &PropogateActivation::objects);
    }
};

// A gate that forwards every request that passes it to further gates.
class PropogateToActivatables : public Activatable {
public:
    std::vector<Platform::Ref<Activatable>> objects;

    static void Describe(Platform::Fields<PropogateToActivatables>& f) {
        f.Inherit<Activatable>("Activatable");
        f.Add("objects", &PropogateToActivatables::objects);
    }

protected:
    void ActivationChanged(bool isActive) override;
};

} // namespace Tovel::Activation
