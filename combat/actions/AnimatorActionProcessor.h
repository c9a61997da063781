#pragma once

#include "combat/actions/AnimatorState.h"
#include "combat/actions/BaseAction.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"

#include <vector>

namespace Platform {
class Animator;
}

namespace Brakka {

// A fighter's current action: listens to every action-reporting state of its animator and keeps
// the action of the state entered last, with its normalised time. During a cross-fade the state
// faded in is current from its entry; the one fading out no longer moves the time, and its exit
// does not clear the current action.
class AnimatorActionProcessor : public Platform::Component {
public:
    Platform::Event<BaseAction*> OnActionStart;
    Platform::Event<BaseAction*, float> OnActionUpdate;
    Platform::Event<BaseAction*> OnActionEnd;

    Platform::Animator* Animator() const { return _animator.Get(); }
    BaseAction* CurrentAction() const { return _currentAction.Get(); }
    void SetCurrentAction(BaseAction* action) { _currentAction = action; }
    BaseAction* LastAction() const { return _lastAction.Get(); }
    void SetLastAction(BaseAction* action) { _lastAction = action; }
    float CurrentNormalizedTime() const { return _currentNormalizedTime; }
    void SetCurrentNormalizedTime(float time) { _currentNormalizedTime = time; }
    // While false, enters, updates and exits are ignored: the action and its time stay frozen.
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }

    void ActionEnter(BaseAction* action);
    void ActionUpdate(BaseAction* action, float time);
    void ActionExit(BaseAction* action);

    void OnEnable() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<AnimatorActionProcessor>& f);

    Platform::Ref<Platform::Animator> _animator;

private:
    void Unsubscribe();

    std::vector<Platform::Ref<AnimatorState>> _states;
    Platform::Ref<BaseAction> _currentAction;
    Platform::Ref<BaseAction> _lastAction;
    float _currentNormalizedTime = 0;
    bool _isActive = true;
};

} // namespace Brakka
