#include "fighters/PersonalSpace.h"
#include "fighters/MotionSolver.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Brakka::MotionSolver;
using Brakka::PersonalSpace;

// Fighters in one lane, each moved by its own solver as root motion would move it.
class PersonalSpaceTest : public Testing::EngineTest {
protected:
    struct Fighter {
        Platform::GameObject* object;
        MotionSolver* solver;
    };
    Fighter& Add(const std::string& name, float z, float radius = 0.3f, bool yields = true) {
        auto& object = CreateObject(name);
        object.GetTransform().SetPosition({0, 0, z});
        object.SetActive(false);
        auto* space = object.AddComponent<PersonalSpace>();
        space->_radius = radius;
        space->_yields = yields;
        auto* solver = object.AddComponent<MotionSolver>();
        solver->SetUseGravity(false);
        object.SetActive(true);
        fighters.push_back({&object, solver});
        return fighters.back();
    }
    static float Z(const Fighter& f) { return f.object->GetTransform().GetPosition().z; }
    // Each fighter in `walkers` steps `speed` m/s towards `target` for `seconds`.
    void Walk(std::vector<Fighter*> walkers, float target, float speed, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            StepFrames(1);
            for (Fighter* f : walkers) {
                const float step = speed * kFrame;
                const float gap = target - Z(*f);
                f->solver->ApplyRootMotion({0, 0, std::abs(gap) < step ? gap : std::copysign(step, gap)});
            }
            for (Fighter& f : fighters) {
                if (std::find(walkers.begin(), walkers.end(), &f) == walkers.end())
                    f.solver->ApplyRootMotion({});
            }
        }
    }

    std::vector<Fighter> fighters;

    PersonalSpaceTest() { fighters.reserve(8); }
};

TEST_F(PersonalSpaceTest, TwoEnemiesWalkingAtThePlayerEndApartAndOutsideThePlayer) {
    Fighter& player = Add("Player", 0);
    Fighter& near = Add("Thug", 3);
    Fighter& far = Add("Brute", 3.2f, 0.4f);
    Walk({&near, &far}, 0, 2.5f, 3);
    EXPECT_NEAR(Z(near), 0.6f, 1e-3f) << "the first stops at the player's edge, within reach";
    EXPECT_NEAR(Z(far), 1.3f, 1e-3f) << "the second queues behind the first";
    EXPECT_EQ(Z(player), 0);
}

TEST_F(PersonalSpaceTest, FightersOnOneSpotEaseApartAndAFastMoverStopsAtTheEdge) {
    Fighter& a = Add("A", 2);
    Fighter& b = Add("B", 2);
    Walk({}, 0, 0, 1);
    EXPECT_NEAR(std::abs(Z(a) - Z(b)), 0.6f, 1e-3f) << "spawned on one spot, they end apart";
    EXPECT_LT(Z(a), Z(b)) << "the later one steps to +z";

    Fighter& runner = Add("Runner", -4);
    // Far faster than a walk (a thrown fighter, an attraction): it may not pass through.
    Walk({&runner}, Z(a), 30, 0.5f);
    EXPECT_NEAR(Z(runner), Z(a) - 0.6f, 1e-3f);
    // Moving away is never held.
    Walk({&runner}, -3, 30, 0.5f);
    EXPECT_NEAR(Z(runner), -3, 1e-3f);
}

TEST_F(PersonalSpaceTest, ThePlayerIsNeverHeldButTheOthersKeepAwayFromIt) {
    Fighter& player = Add("Player", 0, 0.3f, false);
    Fighter& thug = Add("Thug", 2);
    Walk({&player}, 1.9f, 10, 0.5f);
    EXPECT_NEAR(Z(player), 1.9f, 1e-3f) << "its dash reaches where it aimed";
    Walk({}, 0, 0, 1);
    EXPECT_NEAR(Z(thug) - Z(player), 0.6f, 1e-3f) << "the thug eases out of the player";
    Walk({&thug}, 0, 2.5f, 1);
    EXPECT_NEAR(Z(thug) - Z(player), 0.6f, 1e-3f) << "and walks back only to the player's edge";
}

} // namespace
