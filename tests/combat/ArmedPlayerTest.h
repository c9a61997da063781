#pragma once

#include "platform/animation/Animator.h"
#include "presentation/haptics/HapticsRegistration.h"
#include "tests/combat/CombatTest.h"

#include <string>

namespace Testing {

// The test content's ArmedPlayer: the player with a super move (and its mirrored variant), three
// props (Bat, Chair, Bottle), a trail effect and a weapon bone. Its states TrailA and TrailB both
// show trails and ask for prop 2.
class ArmedPlayerTest : public CombatTest {
protected:
    ArmedPlayerTest() {
        Brakka::RegisterHapticTypes();
        player = &Spawn("ArmedPlayer");
        animator = &Get<Platform::Animator>(*player);
        StepFrames(2);
    }
    std::string State() const { return std::string(animator->GetCurrentAnimatorStateInfo(0).name); }
    // Steps until the animator plays the state alone, its fade in over (at most three seconds).
    bool StepUntilState(const std::string& name) {
        const auto settled = [&] { return State() == name && !animator->IsInTransition(0); };
        for (int i = 0; i < 180 && !settled(); ++i)
            StepFrames(1);
        return settled();
    }

    Platform::GameObject* player = nullptr;
    Platform::Animator* animator = nullptr;
};

} // namespace Testing
