/*
 * Makes a fighter face whoever damaged it, judged by position on the z axis alone. Awake hooks the
 * damage event, OnDamage picks a side for the motion solver, and OnDestroy removes the hook.
 */
#include "fighters/death/RotateToDamageCauser.h"

#include "combat/ContentChecks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Brakka {

using HealthSystems::BrakkaHealthSystem;
using HealthSystems::DamageArgs;

void RotateToDamageCauser::Validate(RotateToDamageCauser& c, Platform::LoadContext& ctx) {
    ContentChecks::RequireSet(ctx, "_healthSystem", c._healthSystem);
    ContentChecks::RequireSet(ctx, "_motionSolver", c._motionSolver);
}

void RotateToDamageCauser::Describe(Platform::Fields<RotateToDamageCauser>& f) {
    f.Add("_healthSystem", &RotateToDamageCauser::_healthSystem)
        .Add("_motionSolver", &RotateToDamageCauser::_motionSolver);
}

void RotateToDamageCauser::Awake() {
    if (BrakkaHealthSystem* system = _healthSystem.Get()) {
        system->OnDamageApplied.Subscribe(this, [this](const DamageArgs& args) { OnDamage(args); });
        // Kept apart from _healthSystem, so that OnDestroy leaves the very system subscribed to
        // here even if that field is reassigned.
        _subscribed = system;
    }
}

void RotateToDamageCauser::OnDestroy() {
    if (BrakkaHealthSystem* system = _subscribed.Get()) system->OnDamageApplied.Unsubscribe(this);
}

void RotateToDamageCauser::OnDamage(const DamageArgs& args) {
    const auto* causer = dynamic_cast<const Platform::Component*>(args.DamageCauser());
    MotionSolver* solver = _motionSolver.Get();
    if (!causer || !solver) return;
    // An attacker at z 5 and a fighter at z 3 give 2, so Right; equal z gives 0, so Left.
    const float dz = causer->GetTransform().GetPosition().z - GetTransform().GetPosition().z;
    solver->RotateToSide(dz > 0 ? MotionSolver::LookSide::Right : MotionSolver::LookSide::Left);
}

} // namespace Brakka
