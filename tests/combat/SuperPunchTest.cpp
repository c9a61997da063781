/*
 * Follows the super punch from charging to its blow, its button and its haptics. Landed hits raise
 * the holder's count; at the target of 3 the holder reports a charge, DoSuperMove spends it and
 * the animator plays the move, during which the player cannot be hit and the damage trigger is
 * widened. The button fixture adds the UI that listens to the holder. Tests of the charge call the
 * damage component directly, while tests of the move step frames until the animator reaches a
 * named state.
 */
#include "combat/damage/AnimationDamage.h"
#include "combat/damage/DamageTriggerResizer.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "combat/superpunch/SuperPunchButton.h"
#include "combat/superpunch/SuperPunchHolder.h"
#include "easing/PulseScale.h"
#include "easing/ui/Filler.h"
#include "fighters/UnitAim.h"
#include "fighters/input/PlayerInputHandler.h"
#include "persistence/GameSaver.h"
#include "platform/animation/Animator.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/RecordedHaptics.h"
#include "platform/sdk/SdkEventLog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "presentation/haptics/ActivateHaptic.h"
#include "tests/combat/ArmedPlayerTest.h"

#include <string>
#include <vector>

using namespace Platform;
using namespace Brakka;
using Brakka::HealthSystems::BrakkaHealthSystem;

namespace {

// The special player's super punch charges with 3 landed hits and strikes every fighter in reach
// for 30.
class SuperPunchTest : public Testing::ArmedPlayerTest {
protected:
    // The haptics backend is static and outlives the fixture, so the recorder installed here is
    // dropped again in the destructor.
    SuperPunchTest() {
        Haptics::Haptics::SetBackend(std::make_unique<Haptics::RecordedHaptics>());
        holder = &Get<SuperPunchHolder>(*player);
        damage = &Get<AnimationDamage>(*player);
    }
    ~SuperPunchTest() override { Haptics::Haptics::SetBackend(nullptr); }

    // Registers the victim as a target directly, so no physics frame has to find it in the trigger
    // first. The default 1000 health outlasts many 5-damage jabs and the 30 of a super punch.
    BrakkaHealthSystem& Victim(float z, float health = 1000) {
        BrakkaHealthSystem& system = CreateVictim(z, health);
        damage->AddTargetHealthSystem(&system);
        return system;
    }
    // One jab hit (5 damage) landed on every victim in reach.
    void LandHit() {
        // Starts the action and updates it once at 0.3 without stepping a frame, so the animator
        // state does not change and the count can be read at once.
        auto jab = Asset<PunchAction>("Jab");
        damage->ActionStart(jab.get());
        damage->ActionUpdate(jab.get(), 0.3f);
    }
    void Charge() {
        // The limit of 10 turns a holder that refuses to charge into a failed assertion instead of
        // an endless loop.
        for (int i = 0; i < 10 && !holder->CanBeApplied(); ++i)
            holder->AddPunch();
        ASSERT_TRUE(holder->CanBeApplied());
    }
    float TriggerRadius() const { return player->GetComponent<DamageTriggerResizer>()->GetCurrentSize(); }
    bool Hittable() const { return player->GetComponent<BrakkaHealthSystem>()->CanBeDamaged(); }

    SuperPunchHolder* holder = nullptr;
    AnimationDamage* damage = nullptr;
};

TEST_F(SuperPunchTest, EveryVictimOfAHitChargesAndTheChargeReportsFromTheTargetOn) {
    std::vector<int> counts;
    int charged = 0;
    holder->OnPunchCountChanged.AddListener([&counts](int count) { counts.push_back(count); });
    holder->OnSuperMoveCharged.AddListener([&charged] { ++charged; });
    Victim(1);
    Victim(1.2f);
    Victim(0.5f);

    LandHit();
    EXPECT_EQ(holder->CurrentPunchesCount(), 3) << "one punch reaching three fighters";
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(charged, 1);
    EXPECT_TRUE(holder->CanBeApplied());

    LandHit();
    EXPECT_EQ(holder->CurrentPunchesCount(), 6);
    // The first jab reports once, at count 3; the second raises the count to 4, 5 and 6 and
    // reports each time: 1 + 3 = 4.
    EXPECT_EQ(charged, 4) << "every counted hit past the target reports the charge again";
}

TEST_F(SuperPunchTest, BelowTheTargetTheSuperMoveDoesNothingAndKeepsTheCharge) {
    Victim(1);
    LandHit();
    LandHit();
    holder->DoSuperMove();
    EXPECT_EQ(holder->CurrentPunchesCount(), 2);
    EXPECT_FALSE(animator->GetBool(SuperPunchHolder::SuperMoveTriggered));
    // Ten frames give the animator time to leave IDLE, had the refused move set anything off.
    StepFrames(10);
    EXPECT_EQ(State(), "IDLE");

    holder->ClearCounts();
    EXPECT_EQ(holder->CurrentPunchesCount(), 0);
}

TEST_F(SuperPunchTest, TheSuperMoveIsUnhittableReachesTheArenaAndChargesNothing) {
    // Taken before the move, because the trigger must return to exactly this size afterwards.
    const float baseRadius = TriggerRadius();
    Victim(1);
    Charge();
    holder->DoSuperMove();
    EXPECT_EQ(holder->CurrentPunchesCount(), 0);
    ASSERT_TRUE(StepUntilState("SuperMove"));
    EXPECT_FLOAT_EQ(TriggerRadius(), SuperPunchHolder::ArenaWideRange);
    EXPECT_FALSE(Hittable());

    // Tries both ways to charge, a landed hit and a direct call; the count must ignore each while
    // the move plays.
    LandHit();
    holder->AddPunch();
    EXPECT_EQ(holder->CurrentPunchesCount(), 0) << "hits during the super move do not charge the next";

    ASSERT_TRUE(StepUntilState("IDLE"));
    EXPECT_FLOAT_EQ(TriggerRadius(), baseRadius);
    EXPECT_TRUE(Hittable());
    // The victim is still a registered target, so charging works again and one jab counts as 1,
    // with nothing left over from the move.
    LandHit();
    EXPECT_EQ(holder->CurrentPunchesCount(), 1);
}

TEST_F(SuperPunchTest, TheMoveIsMirroredByTheLookSideAtItsEntry) {
    struct Case {
        Vector3 lookBefore;
        Vector3 lookAfterEntry;
        bool mirrored;
        const char* playedState;
    };
    // Looking along +z plays the plain move and along -z the mirrored one. Each case turns the
    // other way after entry, so a side read too late would pick the wrong state.
    const Case cases[] = {
        {{0, 0, 1}, {0, 0, -1}, false, "SuperMove"},
        {{0, 0, -1}, {0, 0, 1}, true, "SuperMoveMirrored"},
    };
    const float baseRadius = TriggerRadius();
    for (const Case& c : cases) {
        auto& aim = Get<UnitAim>(*player);
        aim.SetLookSide(c.lookBefore);
        // The victim stands on the side the player looks at when the move starts.
        BrakkaHealthSystem& victim = Victim(c.mirrored ? -1.0f : 1.0f);
        Charge();
        holder->DoSuperMove();
        // Both cases pass through SuperMove first; the mirrored one is in SuperMoveMirrored by the
        // time the 20 frames below have run.
        ASSERT_TRUE(StepUntilState("SuperMove"));
        aim.SetLookSide(c.lookAfterEntry); // a turn during the move changes nothing
        EXPECT_EQ(animator->GetBool(SuperPunchHolder::MirroredSuperMove), c.mirrored);
        StepFrames(20);
        EXPECT_EQ(State(), c.playedState);
        ASSERT_TRUE(StepUntilState("IDLE"));
        // 1000 - 30 = 970; a second blow on the way between the two states would leave 940.
        EXPECT_FLOAT_EQ(victim.Health(), 970) << "the blow of " << c.playedState << " lands once";
        // Passing from one super-move state into the other keeps the trigger's own radius.
        EXPECT_FLOAT_EQ(TriggerRadius(), baseRadius) << c.playedState;
        EXPECT_TRUE(Hittable()) << c.playedState;
    }
}

TEST_F(SuperPunchTest, TheSuperMoveStrikesEveryFighterWhateverItsDistance) {
    Charge();
    // Far outside the trigger's own reach, on both sides: only the widened trigger finds them.
    Ref<BrakkaHealthSystem> behind = Spawn("Fighter", {0, 0, -30}).GetComponent<BrakkaHealthSystem>();
    Ref<BrakkaHealthSystem> far = Spawn("Fighter", {0, 0, 45}, 180).GetComponent<BrakkaHealthSystem>();
    StepFrames(3);
    // With its normal radius the trigger has found neither fighter, so any damage below must come
    // from the widened one.
    ASSERT_EQ(damage->TargetCount(), 0);
    holder->DoSuperMove();
    ASSERT_TRUE(StepUntilState("SuperMove"));
    StepSeconds(1.0f);
    for (const auto& victim : {behind, far}) {
        ASSERT_TRUE(victim);
        EXPECT_FLOAT_EQ(victim->Health(), 0) << "30 health, struck for 30";
    }
}

// The button on a small canvas: fill bar, glow, growing scale, pulse and haptic.
class SuperPunchButtonTest : public SuperPunchTest {
protected:
    // Builds the button's whole object tree in code and wires it to the player's holder and input.
    // Input is switched on last, since a press is ignored while it is off.
    SuperPunchButtonTest() {
        GameObject& root = CreateObject("ButtonRoot");
        root.AddComponent<Canvas>();
        GameObject& object = CreateObject("SuperButton", &root.GetTransform());
        object.AddComponent<UiImage>();
        buttonComponent = object.AddComponent<Button>();
        GameObject& fill = CreateObject("Fill", &object.GetTransform());
        fillImage = fill.AddComponent<UiImage>();
        glow = &CreateObject("Glow", &object.GetTransform());
        glow->SetActive(false);
        button = object.AddComponent<SuperPunchButton>();
        button->_superPunchHolder = holder;
        button->_playerInput = player->GetComponent<PlayerInputHandler>();
        auto* filler = object.AddComponent<Tovel::EasingUtils::Filler>();
        filler->_fillImage = fillImage;
        button->_filler = filler;
        button->_button = buttonComponent;
        button->_vfxObject = glow;
        button->_pulser = object.AddComponent<Tovel::EasingUtils::PulseScale>();
        button->_haptic = object.AddComponent<ActivateHaptic>();
        button->_haptic->_type = Haptics::HapticTypes::HeavyImpact;
        button->Awake(); // it was created before its fields were set, as content would have them
        input().SetIsActive(true);
    }
    PlayerInputHandler& input() { return Get<PlayerInputHandler>(*player); }
    // Counts only the Haptic calls in the shared event log, skipping records of other kinds. The
    // type check sits inside the loop, so a haptic of the wrong type fails the test as well as
    // being counted.
    int HapticsRecorded() const {
        int count = 0;
        for (const auto& record : Sdk::SdkEventLog::ReadAll()) {
            if (record.value("sdk", "") == "haptics" && record.value("call", "") == "Haptic") {
                EXPECT_EQ(record.value("type", ""), "HeavyImpact");
                ++count;
            }
        }
        return count;
    }

    SuperPunchButton* button = nullptr;
    Button* buttonComponent = nullptr;
    UiImage* fillImage = nullptr;
    GameObject* glow = nullptr;
};

TEST_F(SuperPunchButtonTest, TheBarFillsAndTheChargedButtonLightsOnce) {
    EXPECT_FALSE(buttonComponent->IsInteractable());
    // Without the finished tutorial the button would glow but stay uninteractable.
    GameSaver::Save().Tutorials.SuperPunchTutorialComplete = true;
    Victim(1);
    LandHit();
    // One hit of the three needed fills a third of the bar.
    EXPECT_NEAR(fillImage->GetFillAmount(), 1.0f / 3, 1e-5);
    EXPECT_FALSE(button->IsLit());
    LandHit();
    LandHit();
    EXPECT_TRUE(button->IsLit());
    EXPECT_TRUE(buttonComponent->IsInteractable());
    LandHit();
    EXPECT_EQ(HapticsRecorded(), 1) << "a lit button does not light again";
}

TEST_F(SuperPunchButtonTest, BeforeTheTutorialTheButtonGlowsButStaysDeadUntilTheSaveSaysItIsDone) {
    Victim(1);
    for (int i = 0; i < 5; ++i)
        LandHit();
    EXPECT_TRUE(button->IsLit());
    EXPECT_FALSE(buttonComponent->IsInteractable());
    // Of the five hits the third, fourth and fifth are at or past the target: three haptics.
    EXPECT_EQ(HapticsRecorded(), 3) << "each hit from the target on lights it again";

    GameSaver::Save().Tutorials.SuperPunchTutorialComplete = true;
    // The changed save is followed by another hit, because lighting the button is tied to counted
    // hits.
    LandHit();
    EXPECT_TRUE(buttonComponent->IsInteractable());
}

TEST_F(SuperPunchButtonTest, APressWhileInputIsOffIsIgnoredAndALaterOneFires) {
    GameSaver::Save().Tutorials.SuperPunchTutorialComplete = true;
    Charge();
    input().SetIsActive(false);
    button->OnButtonPressed();
    EXPECT_TRUE(button->IsLit());
    EXPECT_TRUE(buttonComponent->IsInteractable());
    // The ignored press spends nothing, so the second press needs no new charge.
    EXPECT_EQ(holder->CurrentPunchesCount(), 3);

    input().SetIsActive(true);
    button->OnButtonPressed();
    EXPECT_FALSE(button->IsLit());
    EXPECT_FALSE(buttonComponent->IsInteractable());
    EXPECT_FLOAT_EQ(fillImage->GetFillAmount(), 0);
    EXPECT_EQ(holder->CurrentPunchesCount(), 0);
    EXPECT_TRUE(StepUntilState("SuperMove"));
}

TEST_F(SuperPunchTest, HapticsWithoutADeviceAreRecordedByTypeAndPlainVibration) {
    // Drops the fixture's recorder, so that the backend chosen by default is the one tested.
    Haptics::Haptics::SetBackend(nullptr);
    EXPECT_EQ(Haptics::Haptics::Backend().Name(), "recorded") << "a headless run never opens a device";
    GameObject& object = CreateObject("Buzzer");
    auto* haptic = object.AddComponent<ActivateHaptic>();
    haptic->_type = Haptics::HapticTypes::Success;
    haptic->Activate();
    // The type passed here is used for this call in place of the component's own Success.
    haptic->Activate(Haptics::HapticTypes::RigidImpact);
    haptic->MainfestPermissionHolder();
    std::vector<std::string> seen;
    for (const auto& record : Sdk::SdkEventLog::ReadAll()) {
        if (record.value("sdk", "") != "haptics") continue;
        seen.push_back(record.value("call", "") + ":" + record.value("type", ""));
        if (record.value("call", "") == "Haptic") {
            // The defaults 0 and true differ from the expected -1 and false, so a record lacking
            // either field fails too.
            EXPECT_EQ(record.value("controllerId", 0), -1);
            EXPECT_FALSE(record.value("alsoRumble", true));
        }
    }
    // The plain vibration carries no type, which leaves its entry ending at the colon.
    EXPECT_EQ(seen, (std::vector<std::string>{"Haptic:Success", "Haptic:RigidImpact", "Vibrate:"}));
}

} // namespace
