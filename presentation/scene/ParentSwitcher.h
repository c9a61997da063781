#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Transform.h"

namespace Brakka {

// Moves its object between the parent it was created under and another one: centred under the
// new parent at the height it had, and back to its own place under the old one.
class ParentSwitcher : public Platform::Component {
public:
    void SwitchToBase();
    void SwitchToNew();

    void Awake() override;
    static void Describe(Platform::Fields<ParentSwitcher>& f) {
        f.Add("BaseParent", &ParentSwitcher::BaseParent).Add("NewParent", &ParentSwitcher::NewParent);
        f.Method("SwitchToBase", &ParentSwitcher::SwitchToBase)
            .Method("SwitchToNew", &ParentSwitcher::SwitchToNew);
    }

    // Overwritten when created with the parent the object has then.
    Platform::Ref<Platform::GameObject> BaseParent;
    Platform::Ref<Platform::GameObject> NewParent;

private:
    Platform::Vector3 _baseParentPosition{0, 0, 0};
};

} // namespace Brakka
