#pragma once

#include "combat/items/ItemsActivator.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Fields.h"

#include <cstdint>

namespace Brakka {

// On an animator state: asks the fighter's props for one item when the state is entered (or at a
// normalised time of it) and, if set, hides it again when the state is left.
class ActivateItem : public Platform::StateMachineBehaviour {
public:
    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                     int layer) override;
    void Activate();

    static void Describe(Platform::Fields<ActivateItem>& f) {
        f.Add("_itemIndex", &ActivateItem::_itemIndex)
            .Add("_deactivateOnExit", &ActivateItem::_deactivateOnExit)
            .Add("_delay", &ActivateItem::_delay);
    }

    std::int32_t _itemIndex = -1;
    bool _deactivateOnExit = false;
    float _delay = 0;

private:
    Platform::Ref<SpecialItemsActivator> _activator;
    bool _timerEnabled = false;
};

} // namespace Brakka
