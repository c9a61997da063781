// Revive: the player gets up from its ragdoll, invulnerable for a while, then at full health; once
// per play by default, and a revived player that falls again is a ragdoll again.

#include "combat/actions/PunchAction.h"
#include "combat/combos/ComboManager.h"
#include "combat/damage/AnimationDamage.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "combos/notifications/NotificationsManager.h"
#include "fighters/MotionSolver.h"
#include "fighters/Unit.h"
#include "fighters/death/ObjectPhysicsSwitch.h"
#include "fighters/input/PlayerInputHandler.h"
#include "flow/revive/ReviveChecker.h"
#include "flow/revive/ReviveLogic.h"
#include "tests/combat/CombatTest.h"

namespace {

using Brakka::ComboManager;
using Brakka::ReviveLogic;
using Brakka::HealthSystems::BrakkaHealthSystem;
using Platform::GameObject;

// Wires a ReviveLogic by hand to the parts of a spawned player and counts its revives. The tests
// then call Kill and Revive in turn and look at the player's body, model, input and health.
class ReviveTest : public Testing::CombatTest {
protected:
    ReviveTest() {
        player = &Spawn("Player");
        cross = Asset<Brakka::PunchAction>("Cross");
        GameObject& object = CreateObject("Revive");
        // Inactive until all the references are set, so that the component does not wake up with
        // empty fields.
        object.SetActive(false);
        logic = object.AddComponent<ReviveLogic>();
        logic->_ragdollObject = &player->GetTransform().Find("Ragdoll")->GetGameObject();
        logic->_ragdollModel = &Pelvis();
        logic->_ragdollParent = player;
        logic->_playerModelObject = &player->GetTransform().Find("Model")->GetGameObject();
        logic->_playerUnit = player->GetComponent<Brakka::Unit>();
        logic->_animator = player->GetComponent<Platform::Animator>();
        logic->_playerInput = player->GetComponent<Brakka::PlayerInputHandler>();
        // One second of invulnerability; the waits of 0.8 and 1.2 seconds in the tests lie on
        // either side of it.
        logic->_godModeTime = 1;
        logic->OnRevive.AddListener([this] { ++revives; });
        object.SetActive(true);
        StepFrames(1);
    }
    // Looked up again at each call. This relies on the ragdoll staying under the player, which it
    // does here even after a death.
    GameObject& Pelvis() { return player->GetTransform().Find("Ragdoll/Pelvis")->GetGameObject(); }
    BrakkaHealthSystem& Health() { return Get<BrakkaHealthSystem>(*player); }
    // A killing Cross from a fighter that has just stepped up.
    void Kill() {
        // Each call brings a new fighter and killer points to the latest one; an earlier killer is
        // not removed.
        killer = &Spawn("Fighter", {0, 0, 1.5f}, 180);
        StepFrames(1);
        // Brought down to 1 so that one Cross is enough, even after a revive has restored full
        // health.
        Health().SetHealth(1);
        auto& damage = Get<Brakka::AnimationDamage>(*killer);
        damage.AddTargetHealthSystem(&Health());
        damage.ActionStart(cross.get());
        damage.ActionUpdate(cross.get(), 0.5f);
        ASSERT_FALSE(Health().IsAlive());
        // The death needs these frames to take effect; after them the ragdoll is on and the tests
        // can look at it.
        StepFrames(2);
    }

    GameObject* killer = nullptr;
    GameObject* player = nullptr;
    std::shared_ptr<Brakka::PunchAction> cross;
    ReviveLogic* logic = nullptr;
    int revives = 0;
};

TEST_F(ReviveTest, TheFighterGetsUpInvulnerableAndLaterAtFullHealth) {
    Kill();
    ASSERT_TRUE(Pelvis().IsActiveSelf());
    logic->Revive();
    EXPECT_EQ(ReviveLogic::Instance(), logic);
    EXPECT_FALSE(Pelvis().IsActiveSelf());
    EXPECT_TRUE(player->GetTransform().Find("Model")->GetGameObject().IsActiveSelf());
    // The ragdoll is put back to its place under the player, from where a later fall can use it
    // again.
    EXPECT_EQ(player->GetTransform().Find("Ragdoll")->GetLocalPosition(), Platform::Vector3(0, 0, 0));
    EXPECT_TRUE(Get<ComboManager>(*player).IsEnabled());
    EXPECT_TRUE(Get<Brakka::PlayerInputHandler>(*player).IsActive());
    EXPECT_TRUE(Health().God());
    EXPECT_EQ(revives, 1);
    StepSeconds(0.8f);
    EXPECT_TRUE(Health().God()) << "still within the invulnerable time";
    // Getting up does not yet make the player alive. Health comes back only when the invulnerable
    // time ends, so for this first second God() is true and IsAlive() false.
    EXPECT_FALSE(Health().IsAlive());
    // Together with the 0.8 before, this makes 1.2 seconds, past the 1 second set in the fixture.
    StepSeconds(0.4f);
    EXPECT_FALSE(Health().God());
    EXPECT_TRUE(Health().IsAlive());
    EXPECT_FLOAT_EQ(Health().Health(), Health().MaxHealth());
}

TEST_F(ReviveTest, AFighterStandingOverTheRevivedPlayerCanHitItAgain) {
    // As in the game, the fallen player keeps its hit box, so it never leaves the killer's trigger.
    Get<Brakka::RagdollAnimatedSwitch>(player->GetTransform().Find("Ragdoll")->GetGameObject())
        ._disableOnRagdoll.clear();
    Kill();
    Get<Brakka::MotionSolver>(*killer).RotateToSide(Brakka::MotionSolver::LookSide::Left); // stays facing it
    logic->Revive();
    // The killer's next swing lands while the player is still down (invulnerable, not yet alive):
    // the player drops out of its reach but never leaves its damage trigger.
    auto& damage = Get<Brakka::AnimationDamage>(*killer);
    damage.ActionStart(cross.get());
    damage.ActionUpdate(cross.get(), 0.5f);
    // Outlasts the invulnerable time, so that the second swing meets a living player.
    StepSeconds(1.2f);
    ASSERT_TRUE(Health().IsAlive());
    // Unlike in Kill, the player is not added as a target by hand. The killer has to have it in
    // reach through its own trigger, or the swing would hit nothing. The action is started anew so
    // that its hit can be dealt once more.
    damage.ActionStart(cross.get());
    damage.ActionUpdate(cross.get(), 0.5f);
    EXPECT_LT(Health().Health(), Health().MaxHealth()) << "up again in the killer's reach, it can be hit";
}

TEST_F(ReviveTest, ASecondDeathOffersNoReviveAndFallsAgain) {
    // The lose screen's order, reached through the manager as in the game scene.
    GameObject& screens = CreateObject("Screens");
    // As with the revive object, the screens stay inactive until the lists and listeners are in
    // place.
    screens.SetActive(false);
    auto* win = CreateObject("Win", &screens.GetTransform()).AddComponent<Brakka::NotificationOrder>();
    auto* lose = CreateObject("Lose", &screens.GetTransform()).AddComponent<Brakka::NotificationOrder>();
    auto* offer = CreateObject("Offer", &screens.GetTransform()).AddComponent<Brakka::Notification>();
    offer->_type = Brakka::NotificationType::Revive;
    lose->_notificationOrder = {Platform::Ref<Brakka::Notification>(offer)};
    auto* manager = screens.AddComponent<Brakka::NotificationsManager>();
    // The order matters: the win screens come first and the lose screens second, and the offer is
    // reached through the second entry.
    manager->_notificationScreens = {Platform::Ref<Brakka::NotificationOrder>(win),
                                     Platform::Ref<Brakka::NotificationOrder>(lose)};
    auto* checker = screens.AddComponent<Brakka::ReviveChecker>();
    int offers = 0;
    checker->OnCanRevive.AddListener([&offers] { ++offers; });
    screens.SetActive(true);

    Kill();
    checker->CheckCanRevive();
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(offer->NeedToShow());
    offer->Show();
    // Uses up the one revive that a play allows by default.
    logic->Revive();
    // Kill needs a player that is alive and can be hurt, so the invulnerable time has to run out
    // first.
    StepSeconds(1.2f);

    Kill();
    EXPECT_TRUE(Pelvis().IsActiveSelf()) << "a ragdoll again";
    EXPECT_FALSE(Get<ComboManager>(*player).IsEnabled()) << "and no more punches";
    checker->CheckCanRevive();
    // Still the one offer from the first death; the second check adds none.
    EXPECT_EQ(offers, 1);
    EXPECT_FALSE(offer->NeedToShow());
    // Called directly, past the checker, to show that the logic itself refuses: the count stays at
    // 1, no invulnerability starts and the ragdoll stays on.
    logic->Revive();
    EXPECT_EQ(revives, 1);
    EXPECT_FALSE(Health().God());
    EXPECT_TRUE(Pelvis().IsActiveSelf());
}

} // namespace
