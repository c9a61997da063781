/*
 * Forwards a motion solver's bounds collision to a scene-wired event, from Awake until OnDestroy,
 * while the active flag is set.
 */
#include "fighters/bounds/BoundsCollisionEvent.h"

#include "fighters/MotionSolver.h"

namespace Brakka {

void BoundsCollisionEvent::Describe(Platform::Fields<BoundsCollisionEvent>& f) {
    f.Add("_isActive", &BoundsCollisionEvent::_isActive)
        .Add("_motionSolver", &BoundsCollisionEvent::_motionSolver)
        .Add("_onCollision", &BoundsCollisionEvent::_onCollision);
    f.Method("SetIsActive", &BoundsCollisionEvent::SetIsActive);
}

void BoundsCollisionEvent::Awake() {
    // Keeps the solver actually subscribed to, so OnDestroy unsubscribes from that one even if
    // _motionSolver has been pointed elsewhere since.
    _subscribed = _motionSolver;
    if (MotionSolver* solver = _subscribed.Get()) {
        solver->OnBoundsCollision.Subscribe(this, [this] {
            if (_isActive) _onCollision.Invoke();
        });
    }
}

void BoundsCollisionEvent::OnDestroy() {
    if (MotionSolver* solver = _subscribed.Get()) solver->OnBoundsCollision.Unsubscribe(this);
}

} // namespace Brakka
