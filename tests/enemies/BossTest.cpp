// The boss's entrance and pattern on a boss without animation (nothing moves it but the test):
// the entrance holds both sides and then lets the fight start; the guard ignores blows for its
// time and is followed by a back-off and a charge; the charge also starts at a player who stands
// off, and ends in a punch or after its time.

#include "enemies/BossEntrance.h"
#include "enemies/BossPattern.h"
#include "enemies/EnemyAI.h"
#include "tests/enemies/EnemyFixture.h"
#include "utilities/camera_shake/CameraHold.h"

namespace {

using Brakka::BossEntrance;
using Brakka::BossPattern;
using Brakka::Testing::TestPunchInput;
using Tovel::CameraEffects::CameraHold;
using Phase = BossPattern::Phase;

class BossTest : public Brakka::Testing::EnemyTest {
protected:
    BossTest() {
        CameraHold::Release();
        BuildLevel({0, 0, 0});
        level->StageInProgress = true;
    }
    ~BossTest() override { CameraHold::Release(); }

    // The warden (entrance 2 s; guard after 3 blows for 1 s, then 0.5 s of backing off; charge
    // beyond 3 m for at most 1 s, then 2 s of rest), initialised at z; entranceSeconds 0 skips the
    // entrance.
    Platform::GameObject& Place(float z, float entranceSeconds = 2) {
        auto& boss = Spawn("Warden", {0, 0, z}, &enemiesObject->GetTransform());
        boss.GetComponent<BossEntrance>()->_seconds = entranceSeconds;
        StepFrames(1);
        InitializeLevel();
        Player().inputActive = true; // the stage has started: the player fights
        StepFrames(2);
        return boss;
    }
    static BossEntrance& Entrance(Platform::GameObject& boss) { return *boss.GetComponent<BossEntrance>(); }
    static BossPattern& Pattern(Platform::GameObject& boss) { return *boss.GetComponent<BossPattern>(); }
    static std::size_t PunchCount(Platform::GameObject& boss) {
        return boss.GetComponent<TestPunchInput>()->times.size();
    }
    static Platform::GameObject& Child(Platform::GameObject& boss, const char* name) {
        return boss.GetTransform().Find(name)->GetGameObject();
    }
    Brakka::Testing::TestArenaPlayer& Player() {
        return *player->GetComponent<Brakka::Testing::TestArenaPlayer>();
    }
};

TEST_F(BossTest, TheEntranceHoldsBothSidesThenTheFightStarts) {
    auto& boss = Place(-0.5f);
    auto& entrance = Entrance(boss);
    ASSERT_TRUE(entrance.IsEntering());
    EXPECT_TRUE(Child(boss, "Title").IsActiveSelf());
    EXPECT_TRUE(CameraHold::Holding());
    EXPECT_FALSE(Player().inputActive) << "the player's taps wait";
    Hit(boss, 5);
    EXPECT_EQ(HealthOf(boss).Health(), 40) << "the boss cannot be hurt while it walks in";
    StepSeconds(1.5f);
    EXPECT_EQ(PunchCount(boss), 0u) << "nor does it punch, though the player is in reach";

    StepSeconds(0.6f);
    EXPECT_TRUE(entrance.IsDone());
    EXPECT_FALSE(Child(boss, "Title").IsActiveSelf());
    EXPECT_FALSE(CameraHold::Holding());
    EXPECT_TRUE(Player().inputActive);
    Hit(boss, 5);
    EXPECT_EQ(HealthOf(boss).Health(), 35);
    StepSeconds(1.5f);
    EXPECT_GE(PunchCount(boss), 1u) << "the fight has started";
}

TEST_F(BossTest, WithoutEntranceTimeTheBossFightsAtOnce) {
    auto& boss = Place(-0.5f, 0);
    EXPECT_TRUE(Entrance(boss).IsDone());
    EXPECT_FALSE(CameraHold::Holding());
    EXPECT_TRUE(Player().inputActive);
    StepSeconds(0.5f);
    EXPECT_EQ(PunchCount(boss), 1u);
}

TEST_F(BossTest, TheInputOfAPlayerWhoseStageEndedDuringTheEntranceStaysOff) {
    Place(-0.5f);
    level->StageInProgress = false;
    StepSeconds(2.1f);
    EXPECT_FALSE(Player().inputActive);
}

struct GuardCase {
    int hitsBeforeGuard;
    int blows;
    bool guarding;
};

TEST_F(BossTest, TheGuardComesUpAfterItsNumberOfBlows) {
    const GuardCase cases[] = {{3, 2, false}, {3, 3, true}, {1, 1, true}, {0, 8, false}};
    for (const GuardCase& c : cases) {
        auto& boss = Place(-0.5f, 0);
        Pattern(boss)._hitsBeforeGuard = c.hitsBeforeGuard;
        for (int i = 0; i < c.blows; ++i)
            Hit(boss, 1);
        const bool guarding = Pattern(boss).CurrentPhase() == Phase::Guarding;
        EXPECT_EQ(guarding, c.guarding) << c.hitsBeforeGuard << " before the guard, " << c.blows << " blows";
        EXPECT_EQ(Child(boss, "Guard").IsActiveSelf(), c.guarding);
        GetWorld().Destroy(boss);
        StepFrames(1);
    }
}

TEST_F(BossTest, TheGuardIgnoresBlowsForItsTimeThenTheBossBacksOffAndCharges) {
    auto& boss = Place(-2, 0); // out of reach, not far enough to charge by itself
    auto& pattern = Pattern(boss);
    auto& ai = *boss.GetComponent<Brakka::EnemyAI>();
    for (int i = 0; i < 3; ++i)
        Hit(boss, 2);
    ASSERT_EQ(pattern.CurrentPhase(), Phase::Guarding);
    EXPECT_TRUE(ai.Held());
    Hit(boss, 10);
    EXPECT_EQ(HealthOf(boss).Health(), 34) << "blows on the guard are ignored";

    StepSeconds(1.05f);
    EXPECT_EQ(pattern.CurrentPhase(), Phase::BackingOff);
    EXPECT_FALSE(Child(boss, "Guard").IsActiveSelf());
    EXPECT_EQ(pattern.BlowsTaken(), 0);
    Hit(boss, 10);
    EXPECT_EQ(HealthOf(boss).Health(), 24) << "the guard is down";
    EXPECT_EQ(pattern.Guards(), 1) << "one blow of three";

    // Nothing moves this boss: the back-off runs out and the charge follows, then gives up.
    StepSeconds(0.5f);
    EXPECT_EQ(pattern.CurrentPhase(), Phase::Charging);
    EXPECT_TRUE(ai.Held());
    StepSeconds(1.05f);
    EXPECT_EQ(pattern.CurrentPhase(), Phase::Fighting);
    EXPECT_FALSE(ai.Held());
    EXPECT_EQ(pattern.Charges(), 1);
}

TEST_F(BossTest, AChargeAtAPlayerOutOfReachEndsAfterItsTimeAndRestsBeforeTheNext) {
    auto& boss = Place(5, 0);
    auto& pattern = Pattern(boss);
    ASSERT_EQ(pattern.CurrentPhase(), Phase::Charging) << "farther than 3 m";
    EXPECT_TRUE(Child(boss, "Dust").IsActiveSelf());
    StepSeconds(1.05f);
    EXPECT_EQ(pattern.CurrentPhase(), Phase::Fighting) << "the charge gave up after its second";
    EXPECT_FALSE(Child(boss, "Dust").IsActiveSelf());
    StepSeconds(1.5f);
    EXPECT_EQ(pattern.Charges(), 1) << "resting";
    StepSeconds(0.6f);
    EXPECT_EQ(pattern.Charges(), 2);
}

TEST_F(BossTest, AChargeEndsInAPunchOnceThePlayerIsInReach) {
    auto& boss = Place(5, 0);
    ASSERT_EQ(Pattern(boss).CurrentPhase(), Phase::Charging);
    const std::size_t before = PunchCount(boss);
    player->GetTransform().SetPosition({0, 0, 4.5f});
    StepFrames(2);
    EXPECT_EQ(Pattern(boss).CurrentPhase(), Phase::Fighting);
    EXPECT_EQ(PunchCount(boss), before + 1);
}

TEST_F(BossTest, NeitherDuringTheEntranceNorAtAnUntouchablePlayerDoesTheBossCharge) {
    auto& entering = Place(5);
    StepSeconds(1);
    EXPECT_EQ(Pattern(entering).Charges(), 0);
    GetWorld().Destroy(entering);
    StepFrames(1);

    HealthOf(*player).SetCanBeDamaged(false);
    auto& boss = Place(5, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(Pattern(boss).Charges(), 0);
}

} // namespace
