#include "combat/actions/PunchAction.h"
#include "combat/damage/AnimationDamage.h"
#include "combat/damage/DamageHandler.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "combat/stages/FirstLevelScenarioStage.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "tests/combat/CombatTest.h"

#include <vector>

using namespace Platform;
using namespace Brakka;
using Brakka::HealthSystems::BrakkaHealthSystem;

namespace {

class DamageTest : public Testing::CombatTest {
protected:
    DamageTest() {
        GameObject& attacker = CreateObject("Attacker");
        damage = attacker.AddComponent<AnimationDamage>();
        jab = Asset<PunchAction>("Jab"); // hits of 5 at 0.3 and 0.6
    }
    // A victim in reach of attacker (the test's attacker when null).
    BrakkaHealthSystem& Victim(float z, float health = 100, AnimationDamage* attacker = nullptr) {
        GameObject& object = CreateObject("Victim");
        object.GetTransform().SetPosition({0, 0, z});
        auto* system = object.AddComponent<BrakkaHealthSystem>();
        HealthSystems::HealthConfig config;
        config.MaxHealth = health;
        system->Initialize(config);
        (attacker ? attacker : damage)->AddTargetHealthSystem(system);
        return *system;
    }

    AnimationDamage* damage = nullptr;
    std::shared_ptr<PunchAction> jab;
};

TEST_F(DamageTest, HitsLandInTheUpdatesThatReachTheirTimes) {
    struct Case {
        std::vector<float> times;
        std::vector<float> healthAfter; // after each update
    };
    const Case cases[] = {
        {{0.1f, 0.3f, 0.5f, 0.6f, 0.9f}, {100, 95, 95, 90, 90}},
        {{0.2f, 0.7f, 0.75f, 0.8f}, {100, 95, 90, 90}}, // one update past both: one hit now, one next
        {{0.0f, 1.0f, 1.0f, 1.0f}, {100, 95, 90, 90}},
    };
    for (const Case& c : cases) {
        BrakkaHealthSystem& victim = Victim(1);
        damage->ActionStart(jab.get());
        for (std::size_t i = 0; i < c.times.size(); ++i) {
            damage->ActionUpdate(jab.get(), c.times[i]);
            EXPECT_FLOAT_EQ(victim.Health(), c.healthAfter[i]) << "update " << i << " at " << c.times[i];
        }
        EXPECT_EQ(damage->CurrentAction(), nullptr) << "the punch is over once its last hit is dealt";
        EXPECT_FLOAT_EQ(damage->Damage(), 0);
        GetWorld().DestroyImmediate(victim.GetGameObject());
    }
}

TEST_F(DamageTest, TwoFightersInTheSameMoveAtOnceEachLandEveryHit) {
    // Both play the one shared Jab asset, their updates interleaved as in a frame where one
    // starts the move while the other is half-way through it.
    BrakkaHealthSystem& first = Victim(1);
    AnimationDamage* other = CreateObject("Other").AddComponent<AnimationDamage>();
    BrakkaHealthSystem& second = Victim(1, 100, other);

    damage->ActionStart(jab.get());
    damage->ActionUpdate(jab.get(), 0.35f); // first hit of the first attacker
    other->ActionStart(jab.get());          // the second starts the same move
    damage->ActionUpdate(jab.get(), 0.6f);  // second hit of the first attacker
    other->ActionUpdate(jab.get(), 0.3f);
    other->ActionUpdate(jab.get(), 0.6f);
    EXPECT_FLOAT_EQ(first.Health(), 90);
    EXPECT_FLOAT_EQ(second.Health(), 90);
    EXPECT_EQ(damage->CurrentAction(), nullptr);
    EXPECT_EQ(other->CurrentAction(), nullptr);
    EXPECT_EQ(jab->HitTimes().size(), 2u) << "the asset is only read";
}

TEST_F(DamageTest, OnlyAreaHitsReachFightersBehind) {
    // The attacker faces +z: a victim at a lower z stands behind it; one at the same z in front.
    BrakkaHealthSystem& front = Victim(1);
    BrakkaHealthSystem& level = Victim(0);
    BrakkaHealthSystem& behind = Victim(-1);
    int reported = 0;
    damage->OnDamageApplied.AddListener([&reported] { ++reported; });
    auto areaHit = std::make_shared<PunchAction>();
    areaHit->_hitTimes = {{0.5f, 7, true, nullptr}};

    damage->ActionStart(jab.get());
    damage->ActionUpdate(jab.get(), 0.3f);
    EXPECT_FLOAT_EQ(front.Health(), 95);
    EXPECT_FLOAT_EQ(level.Health(), 95);
    EXPECT_FLOAT_EQ(behind.Health(), 100);
    EXPECT_EQ(reported, 2);

    damage->ActionStart(areaHit.get());
    damage->ActionUpdate(areaHit.get(), 0.5f);
    EXPECT_FLOAT_EQ(behind.Health(), 93);
    EXPECT_FLOAT_EQ(level.Health(), 88);

    // Turned to face -z, the same z is behind.
    damage->GetTransform().SetRotation(Math::Euler({0, 180, 0}));
    damage->ActionStart(jab.get());
    damage->ActionUpdate(jab.get(), 0.3f);
    EXPECT_FLOAT_EQ(level.Health(), 88);
    EXPECT_FLOAT_EQ(behind.Health(), 88);
}

TEST_F(DamageTest, ADeadVictimIsDroppedBeforeTheNextHit) {
    BrakkaHealthSystem& weak = Victim(1, 5);
    Victim(1);
    damage->ActionStart(jab.get());
    damage->ActionUpdate(jab.get(), 0.3f);
    EXPECT_FALSE(weak.IsAlive());
    damage->ActionUpdate(jab.get(), 0.6f);
    EXPECT_EQ(damage->TargetCount(), 1);
}

TEST_F(DamageTest, AVictimThatGetsUpInsideTheTriggerIsInReachAgain) {
    // Two fighters fall in reach and are dropped by the next hit; both get up (a revive), but only
    // the one still standing in the trigger is in reach: the other left it while it was down.
    BrakkaHealthSystem& stays = Victim(1, 5);
    BrakkaHealthSystem& leaves = Victim(1, 5);
    auto* leavesBody = leaves.GetGameObject().AddComponent<CapsuleCollider>();
    damage->ActionStart(jab.get());
    damage->ActionUpdate(jab.get(), 0.3f);
    ASSERT_FALSE(stays.IsAlive());
    ASSERT_FALSE(leaves.IsAlive());
    damage->ActionUpdate(jab.get(), 0.6f);
    EXPECT_EQ(damage->TargetCount(), 0) << "the fallen are out of reach";
    damage->HealthSystemTriggered(*leavesBody, false);

    HealthSystems::HealthConfig config;
    config.MaxHealth = 100;
    stays.Initialize(config);
    leaves.Initialize(config);
    damage->ActionStart(jab.get());
    damage->ActionUpdate(jab.get(), 0.3f);
    EXPECT_FLOAT_EQ(stays.Health(), 95) << "it never left the trigger, so no enter will bring it back";
    EXPECT_FLOAT_EQ(leaves.Health(), 100);
    EXPECT_EQ(damage->TargetCount(), 1);
}

TEST_F(DamageTest, DamageScalesWithTheAttackersCoefficientAndIsReadDuringTheHit) {
    GameObject& fighter = Spawn("Fighter");
    auto& fighterDamage = Get<AnimationDamage>(fighter);
    fighterDamage.Unit()->UnitConfig()->SetDamageCoefficient(2);
    BrakkaHealthSystem& victim = Victim(1);
    damage = &fighterDamage;
    damage->AddTargetHealthSystem(&victim);
    float seen = 0;
    victim.OnDamageApplied.Subscribe(
        this, [&seen](const HealthSystems::DamageArgs& args) { seen = args.Damage(); });
    damage->ActionStart(jab.get());
    damage->ActionUpdate(jab.get(), 0.3f);
    EXPECT_FLOAT_EQ(seen, 10);
    EXPECT_FLOAT_EQ(victim.Health(), 90);
    fighterDamage.Unit()->UnitConfig()->SetDamageCoefficient(1);
}

TEST_F(DamageTest, TheVictimPlaysTheHurtReactionTheHitNames) {
    GameObject& victimObject = Spawn("Fighter", {0, 0, 1}, 180);
    StepFrames(1);
    auto& victim = Get<BrakkaHealthSystem>(victimObject);
    auto* animator = victimObject.GetComponent<Animator>();
    damage->AddTargetHealthSystem(&victim);
    animator->SetBool("IsRunning", true);

    damage->SetPlayDamageAction(false);
    damage->ActionStart(jab.get());
    damage->ActionUpdate(jab.get(), 0.3f);
    EXPECT_FALSE(animator->GetBool("IsRunning")) << "any hit of a fighter stops its run";
    EXPECT_FALSE(animator->GetBool("Damage")) << "the attacker's victims play no reaction";

    // A hit from the opening scenario is no animation's: no reaction, and the run goes on.
    animator->SetBool("IsRunning", true);
    auto* scenario = CreateObject("Scenario").AddComponent<FirstLevelScenarioStage>();
    victim.SetGod(true);
    victim.TakeDamage(scenario);
    victim.SetGod(false);
    EXPECT_TRUE(animator->GetBool("IsRunning"));
    EXPECT_FALSE(animator->GetBool("Damage"));

    damage->SetPlayDamageAction(true);
    damage->ActionUpdate(jab.get(), 0.6f);
    EXPECT_EQ(animator->GetInteger("DamageIndex"), 1);
    EXPECT_TRUE(animator->GetBool("Damage"));
}

} // namespace
