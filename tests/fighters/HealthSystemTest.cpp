/*
 * Drives a health system through hits, heals, regeneration and death, and checks its state
 * together with what it reports. The fixture puts the health system and one reusable damage causer
 * on a single object and attaches a recorder to the system's events. A test first calls Init,
 * because an uninitialised system counts as dead, then uses Hit and lets time pass with
 * StepSeconds. Delays and regeneration move on only with that stepped time.
 */
#include "combat/health/BrakkaHealthSystem.h"
#include "tests/support/EngineTest.h"

#include <vector>

namespace {

using Brakka::HealthSystems::BrakkaHealthSystem;
using Brakka::HealthSystems::DamageArgs;
using Brakka::HealthSystems::HealthConfig;

// A damage causer with a settable damage, as a component so that hits can refer to it.
class TestCauser : public Platform::Component, public Brakka::HealthSystems::IDamaging {
public:
    float Damage() const override { return damage; }
    float damage = 10;
};

// Counts every report of one health system.
struct Reports {
    std::vector<float> healthChanged;
    // The counters ending in Wired belong to the listener events, those ending in Code to the
    // subscriptions. Both are kept because a hit or a death must reach both kinds of receiver.
    int damageWired = 0, damageCode = 0, deathWired = 0, deathCode = 0, heals = 0;
    std::vector<float> damageSeen; // the hit's damage as a listener reads it

    // The listeners capture this object's address, so it must not be copied or moved once built.
    // The fixture holds it through a unique_ptr, which keeps that address stable.
    explicit Reports(BrakkaHealthSystem& health) {
        health.OnHealthChanged.AddListener([this](float h) { healthChanged.push_back(h); });
        health._onDamage.AddListener([this](const DamageArgs&) { ++damageWired; });
        health.OnDamageApplied.Subscribe(this, [this](const DamageArgs& args) {
            ++damageCode;
            damageSeen.push_back(args.Damage());
        });
        health._onDeath.AddListener([this] { ++deathWired; });
        health.OnDeath.Subscribe(this, [this](const DamageArgs&) { ++deathCode; });
        health._onHeal.AddListener([this] { ++heals; });
    }
};

class HealthSystemTest : public Testing::EngineTest {
protected:
    HealthSystemTest() {
        auto& fighter = CreateObject("Fighter");
        health = fighter.AddComponent<BrakkaHealthSystem>();
        causer = fighter.AddComponent<TestCauser>();
        reports = std::make_unique<Reports>(*health);
    }
    // Extra health is added on top of maxHealth, so 100 with an extra 50 gives a maximum of 150.
    // Delay and time are in seconds and matter only when regenerating is true.
    void Init(float maxHealth, bool regenerating = false, float delay = 1, float time = 1, float extra = 0) {
        HealthConfig config;
        config.MaxHealth = maxHealth;
        config.Regenerating = regenerating;
        config.RegenerationDelay = delay;
        config.RegenerationTime = time;
        config.ExtraHealth = extra;
        health->Initialize(config);
        // Drops what was recorded up to and including the initialisation. The other counters carry
        // on, so a test that calls Init twice sees their running totals.
        reports->healthChanged.clear();
    }
    // The causer is shared, so its damage must be set before the hit is delivered.
    void Hit(float damage) {
        causer->damage = damage;
        health->TakeDamage(causer);
    }

    BrakkaHealthSystem* health = nullptr;
    TestCauser* causer = nullptr;
    std::unique_ptr<Reports> reports;
};

TEST_F(HealthSystemTest, StartsDeadUntilInitialisedWithTheTotalHealth) {
    EXPECT_FALSE(health->IsAlive());
    EXPECT_FALSE(health->IsInitialized());
    // The maximum already has a default before Initialize, while the current health is still 0.
    EXPECT_EQ(health->MaxHealth(), 100);
    EXPECT_EQ(health->Health(), 0);

    Init(100, false, 1, 1, 50);
    EXPECT_TRUE(health->IsAlive());
    EXPECT_TRUE(health->IsInitialized());
    EXPECT_EQ(health->MaxHealth(), 150);
    EXPECT_EQ(health->Health(), 150);
}

TEST_F(HealthSystemTest, HitsLowerHealthAndTheExactRemainderKills) {
    Init(30);
    Hit(29.5f);
    EXPECT_TRUE(health->IsAlive());
    EXPECT_FLOAT_EQ(health->Health(), 0.5f);
    EXPECT_EQ(reports->healthChanged, std::vector<float>{0.5f});
    EXPECT_EQ(reports->damageSeen, std::vector<float>{29.5f});
    EXPECT_EQ(reports->deathCode, 0);

    // Takes exactly what is left, 30 - 29.5 = 0.5. The killing hit is reported as damage as well
    // as death, hence two damage reports and one death report.
    Hit(0.5f);
    EXPECT_FALSE(health->IsAlive());
    EXPECT_EQ(health->Health(), 0);
    EXPECT_EQ(reports->damageWired, 2);
    EXPECT_EQ(reports->damageCode, 2);
    EXPECT_EQ(reports->deathWired, 1);
    EXPECT_EQ(reports->deathCode, 1);

    // The dead ignore every further hit, silently.
    Hit(5);
    EXPECT_EQ(reports->damageCode, 2);
    EXPECT_EQ(reports->deathCode, 1);

    // Initialising again revives at full health.
    Init(30);
    EXPECT_TRUE(health->IsAlive());
    EXPECT_EQ(health->Health(), 30);
}

TEST_F(HealthSystemTest, OverkillClampsAtZeroAndNegativeDamageHealsUpToTheMaximum) {
    Init(100);
    Hit(20);
    // 100 - 20 = 80, and a damage of -50 would lead to 130, which is cut to the maximum of 100.
    Hit(-50);
    EXPECT_EQ(health->Health(), 100);
    EXPECT_TRUE(health->IsAlive());
    Hit(250);
    EXPECT_EQ(health->Health(), 0);
    EXPECT_FALSE(health->IsAlive());
}

TEST_F(HealthSystemTest, GodModeReportsTheHitButKeepsHealthAndLife) {
    Init(10);
    health->SetGod(true);
    Hit(50);
    EXPECT_EQ(health->Health(), 10);
    EXPECT_TRUE(health->IsAlive());
    // God mode still announces the hit through both kinds of event; what is missing is the health
    // change and the death.
    EXPECT_EQ(reports->damageWired, 1);
    EXPECT_EQ(reports->damageCode, 1);
    EXPECT_TRUE(reports->healthChanged.empty());
    EXPECT_EQ(reports->deathCode + reports->deathWired, 0);

    // Heals change nothing either, but are still reported as heals.
    health->Heal(5);
    EXPECT_EQ(health->Health(), 10);
    EXPECT_EQ(reports->heals, 1);
    EXPECT_TRUE(reports->healthChanged.empty());
}

TEST_F(HealthSystemTest, WhileItCannotBeDamagedAHitReportsNothing) {
    Init(10);
    // Unlike god mode, this suppresses the damage reports too.
    health->SetCanBeDamaged(false);
    Hit(50);
    EXPECT_EQ(health->Health(), 10);
    EXPECT_EQ(reports->damageWired + reports->damageCode + reports->deathCode, 0);
    EXPECT_TRUE(reports->healthChanged.empty());

    // Damage is still switched off here, so the missing causer is tried in that state only.
    health->TakeDamage(nullptr);
    EXPECT_EQ(reports->damageCode, 0);
}

TEST_F(HealthSystemTest, SetHealthReportsEvenAnUnchangedValue) {
    Init(10);
    health->SetHealth(10);
    // Clamped to 0 before it is reported, hence the 0 in the list below.
    health->SetHealth(-3);
    EXPECT_EQ(reports->healthChanged, (std::vector<float>{10, 0}));
    EXPECT_TRUE(health->IsAlive()); // only hits kill
}

TEST_F(HealthSystemTest, RegenerationStartsItsDelayAfterTheLatestHit) {
    Init(100, true, 1.0f, 1.0f);
    Hit(40);
    StepSeconds(0.5f);
    // Leaves 100 - 40 - 20 = 40 health. The delay now runs until 1.5 s after the first hit, and
    // the climb of one second ends at about 2.5 s.
    Hit(20); // restarts the delay
    StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(health->Health(), 40); // 1.4 s after the first hit, 0.9 s after the second
    StepSeconds(0.2f);
    EXPECT_GT(health->Health(), 40);
    // About 2.6 s after the first hit, so the climb is complete and the routine has ended.
    StepSeconds(1.0f);
    EXPECT_GT(health->Health(), 99);
    EXPECT_LE(health->Health(), 100);
    EXPECT_FALSE(health->IsRegenerating());
}

TEST_F(HealthSystemTest, RegenerationClimbsToTheMaximumIncludingExtraHealth) {
    Init(100, true, 0.5f, 1.0f, 50);
    // 150 - 90 = 60 is left, so the climb has 90 to cover in one second.
    Hit(90);
    StepSeconds(0.5f);
    // The first step (t = 0) leaves health as it is but is still reported.
    EXPECT_FLOAT_EQ(health->Health(), 60);
    ASSERT_FALSE(reports->healthChanged.empty());
    EXPECT_FLOAT_EQ(reports->healthChanged.back(), 60);
    EXPECT_GE(reports->heals, 1);

    // Linear: half-way through the regeneration time, half-way to the maximum.
    StepSeconds(0.5f);
    // 60 + 90 / 2 = 105. At 60 frames a second one frame adds 1.5, so the tolerance of 3 allows
    // for two frames.
    EXPECT_NEAR(health->Health(), 105, 3);
    StepSeconds(0.6f);
    EXPECT_NEAR(health->Health(), 150, 3);
}

TEST_F(HealthSystemTest, WithoutRegeneratingNoRoutineStarts) {
    Init(100, false, 0.1f, 0.1f);
    Hit(10);
    EXPECT_FALSE(health->IsRegenerating());
    // Far longer than the delay and the regeneration time together, 0.2 s, so a routine started by
    // mistake would show in the health.
    StepSeconds(1);
    EXPECT_EQ(health->Health(), 90);
}

TEST_F(HealthSystemTest, ARegenerationWithoutDurationHealsInOneStep) {
    // A regeneration time of 0 leaves nothing to interpolate over: health stays at 30 through the
    // delay, then jumps to 100 with a single heal report.
    Init(100, true, 0.5f, 0);
    Hit(70);
    StepSeconds(0.45f);
    EXPECT_EQ(health->Health(), 30);
    StepSeconds(0.1f);
    EXPECT_EQ(health->Health(), 100);
    EXPECT_EQ(reports->heals, 1);
    EXPECT_FALSE(health->IsRegenerating());
}

TEST_F(HealthSystemTest, ARunningRegenerationEndsWithDeathAndWithInitialize) {
    // The climb is made slow on purpose: from 50 it needs 10 s for the remaining 50, so after 0.5
    // s it is still running and health is near 52, low enough for a hit of 60 to kill.
    Init(100, true, 0.1f, 10.0f);
    Hit(50);
    StepSeconds(0.5f);
    ASSERT_TRUE(health->IsRegenerating());
    Hit(60);
    EXPECT_FALSE(health->IsAlive());
    EXPECT_FALSE(health->IsRegenerating());
    StepSeconds(1);
    EXPECT_EQ(health->Health(), 0); // the dead do not heal

    Init(100, true, 0.1f, 10.0f);
    Hit(50);
    StepSeconds(0.5f);
    // Initialising in the middle of the climb must cancel it. The next check comes 0.05 s after a
    // hit, within the new delay of 0.1 s, so any gain above 90 would have to come from the old
    // routine.
    Init(100, true, 0.1f, 10.0f);
    EXPECT_FALSE(health->IsRegenerating());
    Hit(10);
    StepSeconds(0.05f);
    EXPECT_EQ(health->Health(), 90); // a fresh delay, not the old regeneration
}

} // namespace
