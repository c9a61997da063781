#pragma once

#include "platform/animation/AnimatorStateInfo.h"
#include "platform/core/Object.h"

namespace Platform {

class Animator;

// Code attached to animator states (or to a state machine, then for every state inside it) in
// the controller's content. Every animator gets its own copy, with the designer fields set from
// the content. The animator calls Enter when a state starts playing, Update on every later frame
// while it plays (also while it fades out), and Exit when it stops; during a cross-fade the next
// state is entered before the previous one exits. OnCreated comes once, as the animator builds
// its copies (when it sets up, before the fight), for work better done ahead than mid-fight.
class StateMachineBehaviour : public Object {
public:
    virtual void OnCreated(Animator&) {}
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
};

} // namespace Platform
