/*
 * Drives a coin mover frame by frame with hand-placed particles and checks when the icon pulses,
 * when a flight ends and when gravity is switched off. The fixture shares one pool, one mover and
 * one pulse counter, which is fed by the icon trigger's event. A test takes a system from
 * System(), hands it over in StartMoving(), then alternates Place() with StepFrames() and reads
 * the counters. StartMoving() comes before the measured frames because it waits out the start-up
 * delay and clears the pulses.
 */
#include "economy/MoneyParticlesMover.h"
#include "economy/DroppedMoneyBuffer.h"
#include "economy/MoneyIconAnimationTrigger.h"
#include "economy/MoneyTargetCollider.h"
#include "tests/enemies/EnemyFixture.h"

#include <array>

namespace {

using Brakka::MoneyParticlesMover;
using Platform::ParticleSystem;

// A mover whose coins stand still unless they are at the target (the origin), so that a test
// decides how many of a system's five coins arrive in each frame.
class MoneyParticlesMoverTest : public Brakka::Testing::EnemyTest {
protected:
    // With a speed of 0 the coins stay where Place() puts them, and a stopping distance of 0.5
    // counts a coin at the origin as arrived but not one 9 units up.
    MoneyParticlesMoverTest() {
        pool = CreateObject("Pool").AddComponent<Brakka::DroppedMoneyBuffer>();
        mover = CreateObject("Mover").AddComponent<MoneyParticlesMover>();
        mover->_stoppingDistance = 0.5f;
        mover->_movingSpeed = 0;
        CreateObject("Marker").AddComponent<Brakka::MoneyTargetCollider>();
        trigger = CreateObject("Icon").AddComponent<Brakka::MoneyIconAnimationTrigger>();
        trigger->OnAnimationTriggered.AddListener([this] { ++pulses; });
    }

    // The system sits below a money object in the pool because a finished flight deactivates both.
    // Emission is off, so the only particles are those a test sets.
    ParticleSystem& System() {
        auto& money = CreateObject("Money", &pool->GetTransform());
        auto* system = CreateObject("Coins", &money.GetTransform()).AddComponent<ParticleSystem>();
        system->SetRateOverTime(0);
        system->Stop(true);
        return *system;
    }
    // Puts arrived of the live coins at the target and the others far away.
    static void Place(ParticleSystem& system, int arrived, int live = 5) {
        // live must not exceed 5, the size of this array. With arrived 1 and live 3, one coin lies
        // at the origin, two lie 9 up and the last two entries are not passed on.
        std::array<Platform::Particle, 5> parts{};
        for (int i = 0; i < live; ++i) {
            parts[static_cast<std::size_t>(i)].position =
                i < arrived ? Platform::Vector3(0, 0, 0) : Platform::Vector3(0, 9, 0);
            parts[static_cast<std::size_t>(i)].remainingLifetime = 10;
            parts[static_cast<std::size_t>(i)].startLifetime = 10;
        }
        system.SetParticles(
            std::span<const Platform::Particle>(parts.data(), static_cast<std::size_t>(live)));
    }
    void StartMoving(ParticleSystem& system) {
        mover->AddParticles(system);
        Place(system, 0);
        StepFrames(2); // the start-up delay of 0 ends on the next frame
        // A failed assertion leaves only this helper: pulses is then not cleared and the calling
        // test carries on.
        ASSERT_TRUE(mover->IsMoving());
        pulses = 0;
    }

    Brakka::DroppedMoneyBuffer* pool = nullptr;
    MoneyParticlesMover* mover = nullptr;
    Brakka::MoneyIconAnimationTrigger* trigger = nullptr;
    int pulses = 0;
};

TEST_F(MoneyParticlesMoverTest, TheIconPulsesWhenOneOrFourCoinsArriveInAFrame) {
    struct Case {
        int arrived;
        int pulses;
        bool removed;
    };
    // Of the five coins, four arrivals already end the flight although one coin is still far away.
    for (const Case c :
         {Case{1, 1, false}, Case{2, 0, false}, Case{3, 0, false}, Case{4, 1, true}, Case{5, 0, true}}) {
        SCOPED_TRACE(c.arrived);
        ParticleSystem& system = System();
        StartMoving(system);
        EXPECT_EQ(system.GetGravityModifier(), 0);
        Place(system, c.arrived);
        StepFrames(1);
        EXPECT_EQ(pulses, c.pulses);
        EXPECT_EQ(mover->FlyingCount(), c.removed ? 0 : 1);
        if (c.removed) {
            // Back to the pool, with its gravity back.
            EXPECT_FALSE(system.GetGameObject().IsActiveSelf());
            EXPECT_FALSE(system.GetTransform().GetParent()->GetGameObject().IsActiveSelf());
            EXPECT_EQ(system.GetGravityModifier(), 1);
            EXPECT_FALSE(mover->IsMoving());
        } else {
            // An unfinished system is taken out by hand, and the extra frame lets the mover work
            // off its queue; otherwise the next row would count two flights.
            mover->AddToRemoveQueue(system);
            StepFrames(1);
        }
    }
}

TEST_F(MoneyParticlesMoverTest, TheIconPulsesOnlyWhileCoinsAreStillDue) {
    ParticleSystem& system = System();
    StartMoving(system);
    EXPECT_EQ(mover->ArrivedCounts(), 5);
    std::vector<int> pulsesPerFrame;
    // Place() sets five live coins again each time, so the arrivals add up in the mover: 5 due
    // become 2, then 1, then 0.
    for (int arrived : {3, 1, 1}) {
        pulses = 0;
        Place(system, arrived);
        StepFrames(1);
        pulsesPerFrame.push_back(pulses);
    }
    EXPECT_EQ(pulsesPerFrame, (std::vector{0, 1, 0})); // 5 - 3 - 1 leaves 1 due, then none
    EXPECT_EQ(mover->ArrivedCounts(), 0);
}

TEST_F(MoneyParticlesMoverTest, CoinsThatLandOneByOneStillEndTheFlight) {
    ParticleSystem& system = System();
    StartMoving(system);
    // Each frame one more coin lands and the landed ones are gone from the system.
    std::vector<int> pulsesPerFrame;
    // One landing per pass leaves 4, 3, 2 and then 1 coin in the air, and that last one does not
    // keep the flight open.
    for (int live : {5, 4, 3, 2}) {
        pulses = 0;
        Place(system, 1, live);
        StepFrames(1);
        pulsesPerFrame.push_back(pulses);
    }
    EXPECT_EQ(mover->FlyingCount(), 0);
    EXPECT_EQ(pulsesPerFrame.front(), 1); // the first coin home
    EXPECT_FALSE(system.GetGameObject().IsActiveSelf());
}

TEST_F(MoneyParticlesMoverTest, CoinsJoiningAFlightUnderWayStopFallingAtOnce) {
    ParticleSystem& first = System();
    StartMoving(first);
    ParticleSystem& late = System();
    // Gravity is set to 1 first and no frame is stepped afterwards, so the 0 below must come from
    // AddParticles() itself.
    late.SetGravityModifier(1);
    Place(late, 0);
    mover->AddParticles(late);
    EXPECT_EQ(late.GetGravityModifier(), 0);
    EXPECT_EQ(mover->FlyingCount(), 2);
}

TEST_F(MoneyParticlesMoverTest, CoinsFlyTowardTheTargetAndShrink) {
    mover->_movingSpeed = 6;
    ParticleSystem& system = System();
    StartMoving(system);
    // The start-up frames may already have moved the coins, so they go back to 9 and exactly one
    // step is measured.
    Place(system, 0);
    StepFrames(1);
    std::array<Platform::Particle, 5> parts{};
    ASSERT_EQ(system.GetParticles(parts), 5);
    EXPECT_NEAR(parts[0].position.y, 9 - 6 * Platform::Time::SmoothDeltaTime(), 1e-3);
    EXPECT_FLOAT_EQ(parts[0].startSize, 0.99f);
    // From 9 down to the stopping distance is 8.5 units, about 1.4 s at speed 6, so two seconds
    // are enough.
    StepSeconds(2);
    EXPECT_EQ(mover->FlyingCount(), 0);
}

TEST_F(MoneyParticlesMoverTest, SystemsAddedDuringTheStartUpDelayJoinTheSameStart) {
    mover->_delayBeforeMove = 0.5f;
    ParticleSystem& first = System();
    ParticleSystem& second = System();
    Place(first, 0);
    Place(second, 0);
    mover->AddParticles(first);
    StepSeconds(0.25f);
    mover->AddParticles(second);
    EXPECT_EQ(mover->ArrivedCounts(), 10);
    EXPECT_FALSE(mover->IsMoving());
    // This makes 0.55 s since the first system but only 0.3 s since the second, so a delay
    // restarted by the second would still be running.
    StepSeconds(0.3f);
    EXPECT_TRUE(mover->IsMoving());
    EXPECT_EQ(first.GetGravityModifier(), 0);
    EXPECT_EQ(second.GetGravityModifier(), 0);
}

} // namespace
