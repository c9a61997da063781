/*
 * Checks what a punch does to the fighter it hits or kills: the turn toward the attacker, the push
 * on the ragdoll, the switch from the animated model to physics bodies, and the removal of the
 * fighter afterwards. The KnockBack tests call static functions with plain numbers and need no
 * world. The DeathTest cases spawn fighters and mostly deal their damage through the killer's
 * AnimationDamage. What follows a death is read a few frames later, as it takes effect while
 * frames are stepped.
 */
#include "combat/actions/PunchAction.h"
#include "combat/combos/ComboManager.h"
#include "combat/damage/AnimationDamage.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "combat/stages/FirstLevelScenarioStage.h"
#include "fighters/MotionSolver.h"
#include "fighters/death/ObjectPhysicsSwitch.h"
#include "fighters/death/UnitDeathHandler.h"
#include "platform/physics/Rigidbody.h"
#include "tests/combat/CombatTest.h"

using namespace Platform;
using namespace Brakka;
using Brakka::HealthSystems::BrakkaHealthSystem;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(KnockBack, ThrowsTheVictimAwayFromAKillerOnThePlusZSide) {
    const Vector3 direction(0.3f, 0.5f, 1);
    // Normalizing first makes the force 10 long whatever the length of the direction. Here that
    // gives about (2.59, 4.32, 8.64). For a killer at z = 2 the x and z parts change sign and y
    // stays, so the victim is thrown upward on either side.
    const Vector3 computed = glm::normalize(direction) * 10.0f;
    struct Case {
        float killerZ;
        Vector3 force;
    };
    const Case cases[] = {
        {2, {-computed.x, computed.y, -computed.z}},
        {-2, computed},
        {0, computed}, // the same z counts as the minus side
    };
    for (const Case& c : cases) {
        ExpectNear(UnitDeathHandler::KnockBackForce(direction, 10, c.killerZ, 0), c.force);
    }
}

TEST(KnockBack, TheRagdollPushFallsOffWithDistance) {
    struct Case {
        float distance;
        float factor;
    };
    // The push is full up to 0.25 and gone from 0.5 on, with a straight line between: at 0.375 it
    // is (0.5 - 0.375) / (0.5 - 0.25) = 0.5.
    const Case cases[] = {{0, 1}, {0.25f, 1}, {0.375f, 0.5f}, {0.5f, 0}, {2, 0}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(RagdollAnimatedSwitch::Falloff(c.distance, 0.25f, 0.5f), c.factor) << c.distance;
    }
}

class DeathTest : public Testing::CombatTest {
protected:
    DeathTest() {
        killer = &Spawn("Fighter", {0, 0, 1.5f}, 180);
        cross = Asset<PunchAction>("Cross"); // 25 at 0.5; direction (0, 0.5, 1), force 120
        StepFrames(1);
    }
    // A killing hit of the Cross from the killer.
    void Kill(GameObject& victim) {
        auto& health = Get<BrakkaHealthSystem>(victim);
        // With 1 health left, the Cross's 25 kills in a single hit whatever the fighter's full
        // health is.
        health.SetHealth(1);
        auto& damage = Get<AnimationDamage>(*killer);
        // The target is added by hand, so the hit does not depend on the two fighters touching.
        // The action has to be started before the update at 0.5 deals its hit.
        damage.AddTargetHealthSystem(&health);
        damage.ActionStart(cross.get());
        damage.ActionUpdate(cross.get(), 0.5f);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_FALSE(health.IsAlive());
    }
    Rigidbody& Pelvis(GameObject& fighter) {
        return *fighter.GetTransform().Find("Ragdoll/Pelvis")->GetGameObject().GetComponent<Rigidbody>();
    }

    GameObject* killer = nullptr;
    std::shared_ptr<PunchAction> cross;
};

TEST_F(DeathTest, TheSwitchPosesTheRagdollAndPushesEachBodyByItsDistance) {
    GameObject& fighter = Spawn("Fighter");
    StepFrames(1);
    auto& ragdoll =
        *fighter.GetTransform().Find("Ragdoll")->GetGameObject().GetComponent<RagdollAnimatedSwitch>();
    Transform& hips = *fighter.GetTransform().Find("Model/Hips");
    // An offset set by hand shows that the physics root takes over the current pose of the hips.
    hips.SetLocalPosition({0, 1.1f, 0.05f});
    ragdoll.ActivatePhysics();
    EXPECT_FALSE(ragdoll.ModelRoot()->IsActiveSelf());
    EXPECT_TRUE(ragdoll.PhysicsRoot()->IsActiveSelf());
    EXPECT_FALSE(fighter.GetTransform().Find("HitBox")->GetGameObject().IsActiveSelf());
    ExpectNear(ragdoll.PhysicsRoot()->GetTransform().GetLocalPosition(), {0, 1.1f, 0.05f});

    Rigidbody& pelvis = *ragdoll.Bodies()[0];
    Rigidbody& chest = *ragdoll.Bodies()[1];
    // The point lies 0.375 from the chest (0.4 above the pelvis): half the push for it.
    const Vector3 point = pelvis.GetTransform().GetPosition() + Vector3(0, 0.025f, 0);
    ragdoll.AddForceAtPosition({0, 0, 12}, point, 0.25f, 0.5f, ForceMode::Impulse);
    // An impulse changes the velocity by force over mass. The pelvis is 0.025 from the point and
    // gets all 12 on a mass of 10, so 1.2; the chest gets 6 on a mass of 12, so 0.5.
    EXPECT_NEAR(pelvis.GetVelocity().z, 12.0f / 10, 1e-3f);
    EXPECT_NEAR(chest.GetVelocity().z, 6.0f / 12, 1e-3f);
}

TEST_F(DeathTest, AKillingPunchFlingsTheRagdollAndClearsTheFighterAway) {
    GameObject& victim = Spawn("Fighter");
    StepFrames(1);
    // Taken before the kill, because the ragdoll leaves the fighter on death and the path would
    // then lead nowhere.
    Rigidbody& pelvis = Pelvis(victim);
    Kill(victim);
    StepFrames(2);
    EXPECT_FALSE(victim.IsActiveSelf()) << "hidden";
    EXPECT_TRUE(pelvis.GetGameObject().IsActiveInHierarchy()) << "the ragdoll leaves the hidden fighter";
    EXPECT_LT(pelvis.GetVelocity().z, -1) << "away from the killer on the +z side";
    EXPECT_GT(pelvis.GetVelocity().y, 0);
    EXPECT_FALSE(Get<ComboManager>(victim).IsEnabled());
    Get<ComboManager>(victim).PunchInput(InputHandler::InputArea::Right);
    EXPECT_EQ(Get<ComboManager>(victim).LastInput(), InputHandler::InputArea::None)
        << "the dead do not punch";
    // A Ref tests false once its object is destroyed, so these two can still be asked when victim
    // and pelvis may no longer be used.
    const Ref<GameObject> body(&victim);
    const Ref<GameObject> ragdoll(&pelvis.GetGameObject());
    StepSeconds(5.2f);
    EXPECT_FALSE(ragdoll) << "the ragdoll goes after the delay";
    EXPECT_TRUE(body);
    StepSeconds(0.5f);
    EXPECT_FALSE(body) << "the fighter half a second later";
}

TEST_F(DeathTest, WithoutCleanUpTheRagdollIsPushedAndStays) {
    GameObject& player = Spawn("Player");
    StepFrames(1);
    Kill(player);
    StepFrames(2);
    EXPECT_TRUE(player.IsActiveInHierarchy());
    EXPECT_LT(Pelvis(player).GetVelocity().z, -1);
    // Longer than the 5.7 seconds in which the fighter of the test above is cleared away.
    StepSeconds(6);
    EXPECT_TRUE(player.IsActiveInHierarchy());
}

TEST_F(DeathTest, NoPushWithoutAPunchOrWithoutTheRagdoll) {
    // The first level's scenario kills without a punch.
    GameObject& scripted = Spawn("Fighter");
    auto* scenario = CreateObject("Scenario").AddComponent<FirstLevelScenarioStage>();
    // A fighter whose ragdoll is never switched on.
    GameObject& stuck = Spawn("Fighter", {0, 0, -1});
    // The ragdoll is switched on through the listeners of the death event. Clearing them before
    // the kill leaves a fighter that dies by a punch but has no ragdoll to push.
    Get<BrakkaHealthSystem>(stuck)._onDeath.PersistentListeners().clear();
    StepFrames(1);
    Get<BrakkaHealthSystem>(scripted).TakeDamage(scenario);
    Kill(stuck);
    StepFrames(3);
    EXPECT_TRUE(Pelvis(scripted).GetGameObject().IsActiveSelf()) << "the ragdoll is on, by the template";
    EXPECT_TRUE(scripted.IsActiveSelf());
    // Only z is checked, the axis along which a punch would throw the body.
    EXPECT_NEAR(Pelvis(scripted).GetVelocity().z, 0, 0.01f);
    EXPECT_TRUE(stuck.IsActiveSelf());
    StepSeconds(6);
    // A death without a punch brings no clean-up either: after 6 seconds the fighter is still
    // there.
    EXPECT_FALSE(scripted.IsDestroying());
    EXPECT_TRUE(stuck.IsActiveSelf());
}

TEST_F(DeathTest, AHitFighterTurnsTowardItsAttacker) {
    GameObject& victim = Spawn("Fighter", {0, 0, 0}, 180);
    StepFrames(1);
    auto& solver = Get<MotionSolver>(victim);
    // The killer stands at z = 1.5, on the right, so the victim starts out turned away and the hit
    // has to change its side.
    solver.RotateToSide(MotionSolver::LookSide::Left);
    auto& damage = Get<AnimationDamage>(*killer);
    auto& health = Get<BrakkaHealthSystem>(victim);
    damage.AddTargetHealthSystem(&health);
    // The Jab has two hits, at 0.3 and 0.6, so the killer can be moved between them within one
    // action.
    auto jab = Asset<PunchAction>("Jab");
    damage.ActionStart(jab.get());
    damage.ActionUpdate(jab.get(), 0.3f);
    EXPECT_EQ(solver.CurrentLookSide(), MotionSolver::LookSide::Right);
    // At the same z the positions no longer tell a side; the victim must end up looking left.
    killer->GetTransform().SetPosition({0, 0, 0});
    killer->GetTransform().SetRotation(Math::Euler({0, 0, 0}));
    damage.ActionUpdate(jab.get(), 0.6f);
    EXPECT_EQ(solver.CurrentLookSide(), MotionSolver::LookSide::Left) << "an attacker at the same z";
}

} // namespace
