/*
 * Draws a puncher and its target to the punch's desired distance while a hit is still to come.
 * Each action update from the processor leads to ActionUpdate, which finds the target and the due
 * hit and lets the punch's config decide which of the two fighters moves. Attract then makes one
 * step of that pull through the moved fighter's solver, so the distance closes over successive
 * updates.
 */
#include "fighters/dash/TargetAttractor.h"

#include "combat/ContentChecks.h"
#include "combat/actions/PunchAction.h"
#include "combat/damage/AnimationDamage.h"
#include "fighters/Unit.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <algorithm>

namespace Brakka {

void TargetAttractor::Validate(TargetAttractor& c, Platform::LoadContext& ctx) {
    ContentChecks::RequireSet(ctx, "_animAtions", c._animAtions);
    ContentChecks::RequireSet(ctx, "_aim", c._aim);
    ContentChecks::RequireSet(ctx, "_motionSolver", c._motionSolver);
    ContentChecks::RequireNotNegative(ctx, "_attractionRadius", c._attractionRadius);
}

void TargetAttractor::Describe(Platform::Fields<TargetAttractor>& f) {
    f.Add("_animAtions", &TargetAttractor::_animAtions)
        .Add("_aim", &TargetAttractor::_aim)
        .Add("_motionSolver", &TargetAttractor::_motionSolver)
        .Add("_attractionRadius", &TargetAttractor::_attractionRadius);
}

void TargetAttractor::Awake() {
    if (AnimatorActionProcessor* processor = _animAtions.Get()) {
        processor->OnActionUpdate.Subscribe(
            this, [this](BaseAction* action, float time) { ActionUpdate(action, time); });
        // Remembered so that OnDestroy leaves the processor that was really joined, even if
        // _animAtions has changed.
        _subscribed = processor;
    }
}

void TargetAttractor::OnDestroy() {
    if (AnimatorActionProcessor* processor = _subscribed.Get()) processor->OnActionUpdate.Unsubscribe(this);
}

void TargetAttractor::ActionUpdate(BaseAction* action, float time) {
    UnitAim* aim = _aim.Get();
    Unit* target = aim ? aim->CurrentTarget() : nullptr;
    const auto* punch = dynamic_cast<const PunchAction*>(action);
    // Pulling happens only before each hit lands; which hit is due is this fighter's own.
    const HitTimeAction* due = punch ? DueHit(*punch) : nullptr;
    // From the hit time onward nothing is pulled, until a later hit becomes the due one.
    if (!target || !due || time >= due->HitTime()) return;
    const AttractionConfig* config = punch->AttractionConfig();
    MotionSolver* own = _motionSolver.Get();
    MotionSolver* other = target->MotionSolver();
    if (!config || !own || !other) return;
    if (config->AttractTarget()) {
        Attract(*other, *own, punch->DesiredDistance(), *config);
    } else {
        Attract(*own, *other, punch->DesiredDistance(), *config);
    }
}

const HitTimeAction* TargetAttractor::DueHit(const PunchAction& punch) const {
    // The fighter's damage keeps its play of the move; a fighter without one pulls before the
    // first hit only.
    const auto* damage = GetGameObject().GetComponent<AnimationDamage>();
    // Playback of another move says nothing about this punch, so it counts only when it holds this
    // very action object.
    if (damage && damage->Playback().Action() == &punch) return damage->Playback().CurrentHit();
    return punch.HitAt(0);
}

void TargetAttractor::Attract(MotionSolver& attracted, MotionSolver& attractTo, float distance,
                              const AttractionConfig& config) {
    const Platform::Vector3 from = attracted.GetTransform().GetPosition();
    const Platform::Vector3 to = attractTo.GetTransform().GetPosition();
    const Platform::Vector3 d = to - from;
    const float length = glm::length(d);
    // The zero check also protects the division by length below.
    if (length > _attractionRadius || length <= 0) return;
    // The point on the line between them that lies distance from attractTo, on attracted's side.
    const Platform::Vector3 goal = to - d / length * distance;
    // For fighters 1.2 apart, a distance of 0.8, a force of 10 and a frame of 0.02 seconds, the
    // goal is 0.4 away, the factor 0.2 and the step 0.08. Capping the factor at 1 keeps a long
    // frame from overshooting the goal. Fighters closer than the distance are pushed apart, since
    // the goal then lies behind the attracted one.
    const float factor = std::clamp(config.Force() * Platform::Time::DeltaTime(), 0.0f, 1.0f);
    const Platform::Vector3 next = from + (goal - from) * factor;
    attracted.MoveDelta(next - from);
}

} // namespace Brakka
