#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <vector>

namespace Brakka {

// A prop that a move brings out: its own object and its animated parts.
class ComboItem : public Platform::Component {
public:
    // Shows the prop afresh: switching the parts on restarts their animations.
    void ActivateItem();
    void ResetItem();
    // Hides the parts; the prop's own object stays on.
    void DeactivateItem();

    static void Describe(Platform::Fields<ComboItem>& f);

    std::vector<Platform::Ref<Platform::Animator>> _items;

private:
    void SetPartsActive(bool active);
};

} // namespace Brakka
