#pragma once

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Fields.h"

namespace Tovel::TimeEffects {

// On an animation state: slows the game down during a window of the state's first play, when the
// fighter's SlowMotionApplier allows it. Leaving the state always restores normal speed.
class ApplySlowMotion : public Platform::StateMachineBehaviour {
public:
    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                     int layer) override;

    static void Describe(Platform::Fields<ApplySlowMotion>& f) {
        f.Add("_slowMotionStart", &ApplySlowMotion::_slowMotionStart)
            .Add("_slowMotionEnd", &ApplySlowMotion::_slowMotionEnd);
    }

    // Normalised state times: 1 is one full play of the state.
    float _slowMotionStart = 0;
    float _slowMotionEnd = 1;

private:
    bool _isEnabled = false;
    bool _canBeApplied = false;
};

} // namespace Tovel::TimeEffects
