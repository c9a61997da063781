#pragma once

#include "platform/animation/Animator.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <vector>

namespace Brakka {

// An animator-state behaviour that reports entering and leaving its state, passing itself, so a
// listener can tell overlapping states apart.
template <class Self> class StateEvents : public Platform::StateMachineBehaviour {
public:
    Platform::Event<Self*> OnStateStart;
    Platform::Event<Self*> OnStateEnd;

    void OnStateEnter(Platform::Animator&, const Platform::AnimatorStateInfo&, int) override {
        OnStateStart.Raise(static_cast<Self*>(this));
    }
    void OnStateExit(Platform::Animator&, const Platform::AnimatorStateInfo&, int) override {
        OnStateEnd.Raise(static_cast<Self*>(this));
    }
};

// A component's subscriptions to the start and end events of every behaviour of one kind on an
// animator, taken back when the component goes.
template <class Behaviour> class StateSubscriptions {
public:
    template <class OnStart, class OnEnd>
    void Subscribe(const void* owner, Platform::Animator* animator, OnStart onStart, OnEnd onEnd) {
        if (!animator) return;
        _owner = owner;
        for (Behaviour* state : animator->template GetBehaviours<Behaviour>()) {
            state->OnStateStart.Subscribe(owner, onStart);
            state->OnStateEnd.Subscribe(owner, onEnd);
            _states.emplace_back(state);
        }
    }
    void Unsubscribe() {
        for (auto& state : _states) {
            if (Behaviour* s = state.Get()) {
                s->OnStateStart.Unsubscribe(_owner);
                s->OnStateEnd.Unsubscribe(_owner);
            }
        }
        _states.clear();
    }
    std::size_t Count() const { return _states.size(); }

private:
    const void* _owner = nullptr;
    std::vector<Platform::Ref<Behaviour>> _states;
};

} // namespace Brakka
