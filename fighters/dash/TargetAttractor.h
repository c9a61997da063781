#pragma once

#include "combat/actions/AnimatorActionProcessor.h"
#include "fighters/AttractionConfig.h"
#include "fighters/MotionSolver.h"
#include "fighters/UnitAim.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/LoadContext.h"

namespace Brakka {

class HitTimeAction;
class PunchAction;

// Pulls a puncher and its target together before each hit of a punch, to the punch's distance.
class TargetAttractor : public Platform::Component {
public:
    void ActionUpdate(BaseAction* action, float time);
    // One pull step of attracted toward attractTo, to the given distance from it.
    void Attract(MotionSolver& attracted, MotionSolver& attractTo, float distance,
                 const AttractionConfig& config);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<TargetAttractor>& f);
    static void Validate(TargetAttractor& c, Platform::LoadContext& ctx);

    Platform::Ref<AnimatorActionProcessor> _animAtions;
    Platform::Ref<UnitAim> _aim;
    Platform::Ref<MotionSolver> _motionSolver;
    float _attractionRadius = 1.5f;

private:
    const HitTimeAction* DueHit(const PunchAction& punch) const;

    Platform::Ref<AnimatorActionProcessor> _subscribed;
};

} // namespace Brakka
