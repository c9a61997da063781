#include "combat/actions/PunchAction.h"
#include "combat/damage/AnimationDamage.h"
#include "combat/damage/DamageHandler.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "combat/stages/FirstLevelScenarioStage.h"
#include "platform/animation/Animator.h"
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
    BrakkaHealthSystem& Victim(float z, float health = 100) {
        BrakkaHealthSystem& system = CreateVictim(z, health);
        damage->AddTargetHealthSystem(&system);
        return system;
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
