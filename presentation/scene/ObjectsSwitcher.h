#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "utilities/activatable/Activatable.h"

namespace Brakka {

// Shows one of two objects, through their activation gates.
class ObjectsSwitcher : public Platform::Component {
public:
    void ShowFirst();
    void ShowSecond();
    // Each to the opposite of its current activity in the hierarchy.
    void Switch();

    static void Describe(Platform::Fields<ObjectsSwitcher>& f) {
        f.Add("_first", &ObjectsSwitcher::_first).Add("_second", &ObjectsSwitcher::_second);
        f.Method("ShowFirst", &ObjectsSwitcher::ShowFirst)
            .Method("ShowSecond", &ObjectsSwitcher::ShowSecond)
            .Method("Switch", &ObjectsSwitcher::Switch);
    }

    Platform::Ref<Tovel::Activation::Activatable> _first;
    Platform::Ref<Tovel::Activation::Activatable> _second;
};

} // namespace Brakka
