#include "enemies/EnemyAI.h"
#include "enemies/EnemyConfig.h"
#include "fighters/RootMotionMovement.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

using Brakka::EnemyAI;
using EnemyInputArea = Brakka::InputHandler::InputArea;
using Brakka::Testing::TestPunchInput;

// Grunts (first punch after 0.3 s, then every 0.5 s, 1 s of recovery, reach 0.75) in a level with
// the player at z = 0.
class EnemyAITest : public Brakka::Testing::EnemyTest {
protected:
    EnemyAITest() { BuildLevel({0, 0, 0}); }

    Platform::GameObject& Place(float z) { return Spawn("Grunt", {0, 0, z}, &enemiesObject->GetTransform()); }
    static TestPunchInput& Punches(Platform::GameObject& enemy) {
        return *enemy.GetComponent<TestPunchInput>();
    }
    static EnemyAI& AI(Platform::GameObject& enemy) { return *enemy.GetComponent<EnemyAI>(); }
    static float Now() { return static_cast<float>(Platform::Time::GameTime()); }
    float Start() {
        StepFrames(1); // everything has started and has health
        InitializeLevel();
        return Now();
    }
};

constexpr float kFrame = 1.0f / 60.0f;
// Each pass of the fighting loop spends a few frames on its own steps (the frame it waits, and one
// for each wait-until and each routine it waits for), on top of the timed delays.
constexpr float kLoopFrames = 8 * kFrame;

void ExpectDelay(float measured, float delay) {
    EXPECT_GE(measured, delay);
    EXPECT_LE(measured, delay + kLoopFrames);
}

TEST_F(EnemyAITest, PunchesAfterTheFirstDelayThenAfterTheDrawnDelays) {
    auto& enemy = Place(-0.5f);
    const float t0 = Start();
    StepSeconds(1.9f);
    const auto& punches = Punches(enemy);
    ASSERT_GE(punches.times.size(), 3u);
    ExpectDelay(punches.times[0] - t0, 0.3f);
    ExpectDelay(punches.times[1] - punches.times[0], 0.5f);
    ExpectDelay(punches.times[2] - punches.times[1], 0.5f);
    EXPECT_FALSE(AI(enemy).FirstPunch());
    EXPECT_EQ(AI(enemy).Config(), enemy.GetComponent<Brakka::Unit>()->UnitConfig());
}

TEST_F(EnemyAITest, WithoutADelayRangeLaterPunchesFollowEachOtherWithoutAPause) {
    auto& enemy = Place(-0.5f);
    auto* config = dynamic_cast<Brakka::EnemyConfig*>(enemy.GetComponent<Brakka::Unit>()->UnitConfig());
    config->_punchDelayRange = {0, 0};
    Start();
    StepSeconds(0.8f);
    const auto& times = Punches(enemy).times;
    ASSERT_GE(times.size(), 3u);
    for (std::size_t i = 1; i < times.size(); ++i)
        ExpectDelay(times[i] - times[i - 1], 0);
}

TEST_F(EnemyAITest, PunchesGoToThePlayersSideAndToTheRightAtTheSameZ) {
    auto& left = Place(-0.5f);
    auto& right = Place(0.5f);
    auto& same = Place(0);
    Start();
    StepSeconds(0.5f);
    EXPECT_EQ(Punches(left).sides, std::vector{EnemyInputArea::Right});
    EXPECT_EQ(Punches(right).sides, std::vector{EnemyInputArea::Left});
    EXPECT_EQ(Punches(same).sides, std::vector{EnemyInputArea::Right});
}

TEST_F(EnemyAITest, AFarEnemyDoesNotPunchUntilItIsWithinReach) {
    auto& enemy = Place(3);
    Start();
    StepSeconds(1);
    EXPECT_TRUE(Punches(enemy).sides.empty());
    EXPECT_FLOAT_EQ(AI(enemy).DistanceToPlayer(), 3);
    // The player walks up: the approach ends at its next look.
    player->GetTransform().SetPosition({0, 0, 2.25f});
    StepSeconds(0.7f);
    EXPECT_EQ(Punches(enemy).sides.size(), 1u);
}

TEST_F(EnemyAITest, TheFirstApproachStartsAtOnceLaterOnesAfterTheMovementDelay) {
    auto& enemy = Place(3);
    auto& movement = *enemy.GetComponent<Brakka::RootMotionMovement>();
    Start();
    StepFrames(4);
    EXPECT_TRUE(movement.IsMoving()); // walks in at once

    // Within reach: it punches; then the player steps away.
    enemy.GetTransform().SetPosition({0, 0, 0.5f});
    movement.StopMovement();
    StepSeconds(0.6f);
    ASSERT_EQ(Punches(enemy).sides.size(), 1u);
    player->GetTransform().SetPosition({0, 0, -3});
    StepSeconds(0.9f);
    EXPECT_FALSE(movement.IsMoving()); // gathering itself for the movement delay
    StepSeconds(0.3f);
    EXPECT_TRUE(movement.IsMoving());
}

TEST_F(EnemyAITest, AHitDuringTheMovementDelayHoldsTheWalkUntilTheEnemyHasRecovered) {
    // As above: the first walk, a punch, and the player steps away.
    auto& enemy = Place(3);
    auto& movement = *enemy.GetComponent<Brakka::RootMotionMovement>();
    Start();
    StepFrames(4);
    enemy.GetTransform().SetPosition({0, 0, 0.5f});
    movement.StopMovement();
    StepSeconds(0.6f);
    ASSERT_EQ(Punches(enemy).sides.size(), 1u);
    player->GetTransform().SetPosition({0, 0, -3});
    StepSeconds(0.5f); // inside the movement delay
    ASSERT_FALSE(movement.IsMoving());
    Hit(enemy);        // one second of recovery from here
    StepSeconds(0.7f); // the delay is over, the recovery is not
    EXPECT_FALSE(movement.IsMoving());
    StepSeconds(0.5f);
    EXPECT_TRUE(movement.IsMoving());
}

TEST_F(EnemyAITest, EveryHitRestartsTheRecoveryAndAHitDuringTheFirstDelayDropsThePunch) {
    auto& enemy = Place(-0.5f);
    const float t0 = Start();
    StepSeconds(0.15f);
    Hit(enemy); // inside the first delay
    EXPECT_TRUE(AI(enemy).RestoringAfterDamage());
    StepSeconds(0.5f);
    Hit(enemy); // again before the recovery is over
    const float lastHit = Now();
    StepSeconds(0.9f);
    EXPECT_TRUE(AI(enemy).RestoringAfterDamage());
    EXPECT_TRUE(Punches(enemy).times.empty());
    StepSeconds(0.15f);
    EXPECT_FALSE(AI(enemy).RestoringAfterDamage());
    EXPECT_TRUE(AI(enemy).FirstPunch()); // the dropped punch was never thrown

    StepSeconds(1);
    ASSERT_FALSE(Punches(enemy).times.empty());
    // The first delay again, counted from the end of the recovery.
    ExpectDelay(Punches(enemy).times[0] - lastHit, 1 + 0.3f);
    EXPECT_GT(Punches(enemy).times[0] - t0, 1.9f);
}

TEST_F(EnemyAITest, NoPunchesAtAPlayerWhoCannotBeHurt) {
    auto& enemy = Place(-0.5f);
    Start();
    HealthOf(*player).SetCanBeDamaged(false);
    StepSeconds(2);
    EXPECT_TRUE(Punches(enemy).sides.empty());
    HealthOf(*player).SetCanBeDamaged(true);
    StepSeconds(0.4f);
    EXPECT_EQ(Punches(enemy).sides.size(), 1u);
}

TEST_F(EnemyAITest, EnemiesStandStillWhileThePlayerIsDead) {
    auto& enemy = Place(-0.5f);
    Start();
    StepSeconds(0.5f);
    ASSERT_EQ(Punches(enemy).sides.size(), 1u);
    Kill(*player);
    StepSeconds(0.6f); // a punch whose delay was already running is still thrown
    const std::size_t thrown = Punches(enemy).sides.size();
    StepSeconds(2);
    EXPECT_EQ(Punches(enemy).sides.size(), thrown);
    EXPECT_EQ(enemy.GetTransform().GetPosition().z, -0.5f);
    // A revived player is fought again.
    HealthOf(*player).Initialize({});
    StepSeconds(0.7f);
    EXPECT_EQ(Punches(enemy).sides.size(), thrown + 1);
}

TEST_F(EnemyAITest, ADeadEnemyStopsFighting) {
    auto& enemy = Place(-0.5f);
    Start();
    StepSeconds(0.1f);
    Kill(enemy);
    StepSeconds(2);
    EXPECT_TRUE(Punches(enemy).sides.empty());
}

TEST_F(EnemyAITest, AnEnemyWaitingForItsStageIsPassiveAndUncountedUntilThen) {
    auto& waiting = Place(-0.5f);
    AI(waiting)._waitForStageIndex = 2;
    auto& killedEarly = Place(-1);
    AI(killedEarly)._waitForStageIndex = 2;
    auto& atOnce = Place(0.5f);
    Start();
    Kill(killedEarly); // before its stage: it must not hold the stage open
    StepSeconds(1);
    EXPECT_TRUE(Punches(waiting).sides.empty());
    EXPECT_FALSE(Punches(atOnce).sides.empty());
    EXPECT_EQ(manager->EnemiesOnStageCount(), 0); // a placed enemy with -1 is never registered

    level->StageInProgress = true;
    level->CurrentStageIndex = 1;
    StepSeconds(0.5f);
    EXPECT_EQ(manager->EnemiesOnStageCount(), 0);
    level->CurrentStageIndex = 2;
    StepFrames(1);
    EXPECT_EQ(manager->EnemiesOnStageCount(), 1) << "the living one only";
    StepSeconds(0.5f);
    EXPECT_EQ(Punches(waiting).sides.size(), 1u);
}

TEST_F(EnemyAITest, TheHitSubscriptionEndsWithTheEnemy) {
    auto& enemy = Place(-0.5f);
    Start();
    StepFrames(2);
    auto& health = HealthOf(enemy);
    EXPECT_EQ(health.OnDamageApplied.Count(), 1);
    enemy.GetComponent<EnemyAI>()->GetGameObject().GetWorld().DestroyImmediate(
        *enemy.GetComponent<EnemyAI>());
    EXPECT_EQ(health.OnDamageApplied.Count(), 0);
}

} // namespace
