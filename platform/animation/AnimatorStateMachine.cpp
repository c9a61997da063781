// The animator's state-machine step: requests, time, transitions and behaviour callbacks.
#include "platform/animation/Animator.h"

#include <cmath>

namespace Platform {

void Animator::Advance(float deltaTime) {
    Prepare();
    if (!_controller) return;
    if (!_bound) Rebind();
    _stepping = true;
    _halted = false;
    const float dt = deltaTime * _speed;
    // With no time passing nothing plays: no state changes, no behaviour calls.
    if (dt != 0) {
        for (int layer = 0; layer < GetLayerCount() && !_halted; ++layer)
            StepLayer(layer, dt);
    } else {
        for (LayerRuntime& r : _layers)
            r.hasRoot = false;
    }
    if (!_halted) {
        EvaluatePose();
        HandRootMotion();
    }
    _stepping = false;
    if (_hasDeferredController) {
        _hasDeferredController = false;
        SetController(std::move(_deferredController));
    }
}

// One frame of one layer. A state entered during the frame (as the default, by a request or by a
// transition) starts at its entry time and first advances and updates on the next frame; a
// transition that starts fires Enter on the next state at once, and Exit on the previous one when
// it has run its duration (at once for a duration of 0).
void Animator::StepLayer(int layer, float dt) {
    LayerRuntime& r = _layers[static_cast<std::size_t>(layer)];
    const AnimatorLayerData& data = _controller->Layers()[static_cast<std::size_t>(layer)];
    if (!r.started) {
        r.started = true;
        if (r.pending.kind == Request::None) {
            r.current = {data.machines[0].entryState, 0, 0, true};
            CallEnter(layer, r.current);
            if (_halted) return;
        }
    }
    if (r.pending.kind != Request::None) {
        ApplyRequest(layer);
        if (_halted) return;
    }

    AdvancePlayback(layer, r.current, dt);
    if (r.inTransition) {
        AdvancePlayback(layer, r.next, dt);
        if (!r.transitionJustStarted) r.transitionElapsed += dt;
    }
    AccumulateRootMotion(layer);

    if (!r.current.justEntered) CallUpdate(layer, r.current);
    if (_halted) return;
    if (r.inTransition && !r.next.justEntered) CallUpdate(layer, r.next);
    if (_halted) return;

    if (r.inTransition) {
        if (!r.transitionJustStarted && TransitionProgress(r) >= 1) FinishTransition(layer);
    } else {
        bool anyState = false;
        if (const AnimatorTransitionData* t = FindTransition(layer, anyState))
            StartTransition(layer, *t, anyState);
    }
    if (_halted) return;
    r.current.justEntered = false;
    r.next.justEntered = false;
    r.transitionJustStarted = false;
}

void Animator::AdvancePlayback(int layer, Playback& p, float dt) {
    p.previousTime = p.normalizedTime;
    if (p.justEntered || p.state < 0) return;
    const AnimatorStateData& s =
        _controller->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(p.state)];
    p.normalizedTime += dt * StateSpeed(s) / s.Length();
}

// Play jumps at once: the new state is entered, then whatever played before exits. CrossFade
// starts a transition from the current state; one already running is cut short first (its target
// becomes the current state), again entering the new target before the cut state exits.
void Animator::ApplyRequest(int layer) {
    LayerRuntime& r = _layers[static_cast<std::size_t>(layer)];
    const Request request = r.pending;
    r.pending = {};
    const Playback target{request.state, request.time, request.time, true};
    const bool fade = request.kind == Request::CrossFade && r.current.state >= 0;
    if (!fade) {
        const Playback oldCurrent = r.current;
        const Playback oldNext = r.next;
        const bool hadNext = r.inTransition;
        r.current = target;
        r.next = {};
        r.inTransition = false;
        // Restarting the playing state leaves it before entering it again, so that its behaviours
        // never see an exit that belongs to an earlier visit arrive after the new entry.
        const bool restart = oldCurrent.state == target.state && !hadNext;
        if (restart) CallExit(layer, oldCurrent);
        if (!_halted) CallEnter(layer, r.current);
        if (hadNext && !_halted) CallExit(layer, oldNext);
        if (!restart && oldCurrent.state >= 0 && !_halted) CallExit(layer, oldCurrent);
        return;
    }
    Playback cut{};
    if (r.inTransition) {
        cut = r.current;
        r.current = r.next;
    }
    const AnimatorStateData& source = _controller->Layers()[static_cast<std::size_t>(layer)]
                                          .states[static_cast<std::size_t>(r.current.state)];
    r.next = target;
    r.inTransition = true;
    r.transitionJustStarted = true;
    r.transitionName = {};
    r.transitionHash = 0;
    r.transitionAnyState = false;
    r.transitionElapsed = 0;
    r.transitionDuration = request.duration * source.Length();
    CallEnter(layer, r.next);
    if (cut.state >= 0 && !_halted) CallExit(layer, cut);
    if (r.transitionDuration <= 0 && !_halted) FinishTransition(layer);
}

bool Animator::ExitTimeReached(const AnimatorTransitionData& t, const Playback& p, bool loops) {
    if (loops && t.exitTime < 1) {
        // A looping state offers such a transition once per play, when its time passes the mark.
        return std::floor(p.normalizedTime - t.exitTime) > std::floor(p.previousTime - t.exitTime);
    }
    return p.normalizedTime >= t.exitTime;
}

bool Animator::ConditionsHold(const AnimatorTransitionData& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const ParameterValue& v = _parameters[static_cast<std::size_t>(c.parameter)];
        const AnimatorParameterType type =
            _controller->Parameters()[static_cast<std::size_t>(c.parameter)].type;
        const float value = type == AnimatorParameterType::Float ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            holds = v.b;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !v.b;
            break;
        case AnimatorConditionMode::Greater:
            holds = value > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = value < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = value == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = value != c.threshold;
            break;
        }
        if (!holds) return false;
    }
    return true;
}

// Any-state transitions are tested first, then the current state's, each list in content order.
const AnimatorTransitionData* Animator::FindTransition(int layer, bool& anyState) const {
    const LayerRuntime& r = _layers[static_cast<std::size_t>(layer)];
    const AnimatorLayerData& data = _controller->Layers()[static_cast<std::size_t>(layer)];
    const AnimatorStateData& state = data.states[static_cast<std::size_t>(r.current.state)];
    for (const AnimatorTransitionData& t : data.anyStateTransitions) {
        if (t.target == r.current.state && !t.canTransitionToSelf) continue;
        if (t.hasExitTime && !ExitTimeReached(t, r.current, state.Loops())) continue;
        if (ConditionsHold(t)) {
            anyState = true;
            return &t;
        }
    }
    for (const AnimatorTransitionData& t : state.transitions) {
        if (t.hasExitTime && !ExitTimeReached(t, r.current, state.Loops())) continue;
        if (ConditionsHold(t)) return &t;
    }
    return nullptr;
}

void Animator::StartTransition(int layer, const AnimatorTransitionData& t, bool anyState) {
    LayerRuntime& r = _layers[static_cast<std::size_t>(layer)];
    for (const AnimatorCondition& c : t.conditions) {
        if (_controller->Parameters()[static_cast<std::size_t>(c.parameter)].type ==
            AnimatorParameterType::Trigger) {
            _parameters[static_cast<std::size_t>(c.parameter)].b = false;
        }
    }
    const AnimatorStateData& source = _controller->Layers()[static_cast<std::size_t>(layer)]
                                          .states[static_cast<std::size_t>(r.current.state)];
    r.inTransition = true;
    r.transitionJustStarted = true;
    r.transitionName = t.name;
    r.transitionHash = t.nameHash;
    r.transitionAnyState = anyState;
    r.transitionElapsed = 0;
    r.transitionDuration = t.fixedDuration ? t.duration : t.duration * source.Length();
    r.next = {t.target, t.offset, t.offset, true};
    CallEnter(layer, r.next);
    if (r.transitionDuration <= 0 && !_halted) FinishTransition(layer);
}

void Animator::FinishTransition(int layer) {
    LayerRuntime& r = _layers[static_cast<std::size_t>(layer)];
    const Playback previous = r.current;
    CallExit(layer, previous);
    r.current = r.next;
    r.next = {};
    r.inTransition = false;
    r.transitionName = {};
    r.transitionHash = 0;
    r.transitionAnyState = false;
    r.transitionElapsed = 0;
    r.transitionDuration = 0;
}

// The callbacks go through an index loop over a list that never changes after SetController, and
// stop as soon as a behaviour switches the animator's object off.
void Animator::CallEnter(int layer, const Playback& p) {
    const AnimatorStateInfo info = Info(layer, p);
    for (StateMachineBehaviour* b :
         _stateBehaviours[static_cast<std::size_t>(layer)][static_cast<std::size_t>(p.state)]) {
        b->OnStateEnter(*this, info, layer);
        if (_halted) return;
    }
}

void Animator::CallUpdate(int layer, const Playback& p) {
    const AnimatorStateInfo info = Info(layer, p);
    for (StateMachineBehaviour* b :
         _stateBehaviours[static_cast<std::size_t>(layer)][static_cast<std::size_t>(p.state)]) {
        b->OnStateUpdate(*this, info, layer);
        if (_halted) return;
    }
}

void Animator::CallExit(int layer, const Playback& p) {
    const AnimatorStateInfo info = Info(layer, p);
    for (StateMachineBehaviour* b :
         _stateBehaviours[static_cast<std::size_t>(layer)][static_cast<std::size_t>(p.state)]) {
        b->OnStateExit(*this, info, layer);
        if (_halted) return;
    }
}

} // namespace Platform
