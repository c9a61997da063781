#include "fighters/PersonalSpace.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "fighters/MotionSolver.h"
#include "fighters/Unit.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// A float's bits, to compare results exactly (and print them when they differ).
std::uint32_t Bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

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

// A move skips the fighters it cannot reach and asks the others whether they count only when they
// would change it. Held against the plain rule applied to every fighter in turn, bit for bit, in
// dense crowds with ties, the fallen, fast moves through several fighters and far from the origin.
TEST_F(PersonalSpaceTest, AMoveEndsWhereThePlainRuleAppliedToEveryFighterEndsIt) {
    struct Crowd {
        float origin;
        float spread;
        float step;
    };
    const Crowd crowds[] = {{0, 3, 0.1f}, {0, 0.5f, 2}, {-40, 8, 1}, {1000, 2, 0.05f}, {5, 0.01f, 0.2f}};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<Platform::GameObject*> placed;
    std::vector<PersonalSpace*> spaces;
    std::vector<bool> alive;
    for (int i = 0; i < 14; ++i) {
        Fighter& f = Add("F" + std::to_string(i), 0, 0.2f + 0.05f * static_cast<float>(i % 5), i % 6 != 3);
        auto* health = f.object->AddComponent<Brakka::HealthSystems::BrakkaHealthSystem>();
        f.object->AddComponent<Brakka::Unit>()->_healthSystem = health;
        health->SetIsAlive(i % 4 != 2);
        placed.push_back(f.object);
        spaces.push_back(f.object->GetComponent<PersonalSpace>());
        alive.push_back(i % 4 != 2);
    }
    const auto plain = [&](std::size_t mover, float fromZ, float toZ, float dt) {
        const PersonalSpace& me = *spaces[mover];
        if (!me._yields || !alive[mover]) return toZ;
        float z = toZ;
        for (std::size_t j = 0; j < spaces.size(); ++j) {
            if (j == mover || !alive[j]) continue;
            z = PersonalSpace::KeepFrom(fromZ, z, placed[j]->GetTransform().GetPosition().z,
                                        me._radius + spaces[j]->_radius, j < mover, me._separationSpeed, dt);
        }
        return z;
    };
    int changed = 0;
    for (const Crowd& crowd : crowds) {
        for (int round = 0; round < 300; ++round) {
            for (std::size_t j = 0; j < placed.size(); ++j) {
                // Every fourth fighter on a grid of half radii: ties and fighters exactly one gap apart.
                const float offset = j % 4 == 0 ? 0.25f * std::floor(unit(random) * 8) : unit(random);
                placed[j]->GetTransform().SetPosition({0, 0, crowd.origin + crowd.spread * (offset - 0.5f)});
            }
            const std::size_t mover = static_cast<std::size_t>(round) % placed.size();
            const float fromZ = placed[mover]->GetTransform().GetPosition().z;
            float toZ = fromZ + crowd.step * (2 * unit(random) - 1) * (round % 7 == 0 ? 20.0f : 1.0f);
            if (round % 3 == 0) {
                // Onto another's edge: a hair inside, exactly on it, or a hair outside.
                const std::size_t other = (mover + 1 + static_cast<std::size_t>(round) % 5) % placed.size();
                const float gap = spaces[mover]->_radius + spaces[other]->_radius;
                const float hair = (static_cast<float>(round / 3 % 3) - 1) * 5e-5f;
                const float otherZ = placed[other]->GetTransform().GetPosition().z;
                toZ = otherZ + (round % 2 ? gap : -gap) + (round % 2 ? hair : -hair);
            }
            const float dt = round % 5 == 0 ? 0.0f : kFrame * (1 + 3 * unit(random));
            const float expected = plain(mover, fromZ, toZ, dt);
            const float kept = spaces[mover]->Keep(fromZ, toZ, dt);
            ASSERT_EQ(Bits(kept), Bits(expected))
                << "crowd at " << crowd.origin << ", round " << round << ": from " << fromZ << " to " << toZ;
            changed += expected != toZ;
        }
    }
    EXPECT_GT(changed, 300) << "most moves should be held by someone, or the comparison proves little";

    // One pair alone, the mover coming from either side onto the other's edge: a hair inside,
    // exactly on it, a hair outside; walking or eased.
    for (auto* object : placed)
        object->GetTransform().SetPosition({0, 0, 1e4f});
    const std::size_t mover = 0;
    const std::size_t other = 5;
    const float gap = spaces[mover]->_radius + spaces[other]->_radius;
    for (const float otherZ : {0.0f, -7.5f, 300.0f}) {
        placed[other]->GetTransform().SetPosition({0, 0, otherZ});
        for (const float side : {-1.0f, 1.0f}) {
            for (const float hair : {-5e-5f, 0.0f, 5e-5f, 1e-3f}) {
                for (const float from : {gap + 0.5f, gap + 0.01f, gap - 0.01f}) {
                    const float fromZ = otherZ + side * from;
                    const float toZ = otherZ + side * (gap + hair);
                    const float expected = plain(mover, fromZ, toZ, kFrame);
                    ASSERT_EQ(Bits(spaces[mover]->Keep(fromZ, toZ, kFrame)), Bits(expected))
                        << "other at " << otherZ << ", from " << fromZ << " to " << toZ;
                }
            }
        }
    }
}

} // namespace
