/*
 * Checks the short freeze, the colour flash and the camera shake that go with a landed punch. A
 * blow enters through the victim's TakeDamage; the victim's impact then holds its own animator and
 * the striker's at speed 0, and flashes the victim's body. Holds and flashes run out as frames are
 * stepped, in game time, and then give back the old speed and material. The camera test stands
 * apart from the fighters: it kicks the shake through static calls and measures how far the camera
 * strays.
 */
#include "presentation/effects/HitImpact.h"
#include "combat/actions/PunchAction.h"
#include "combat/damage/AnimationDamage.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "tests/presentation/PresentationTest.h"
#include "utilities/camera_shake/CameraShake.h"
#include "utilities/camera_shake/CameraShakeTypes.h"

#include <cmath>
#include <memory>

using namespace Platform;
using namespace Brakka;
using Tovel::CameraEffects::CameraShake;
using Tovel::CameraEffects::ShakeKind;

namespace {

// A victim and a striker, each with its own animator and impact; the striker's punch lands on the
// victim with the damage and finisher mark the tests set.
class HitImpactTest : public Brakka::Testing::PresentationTest {
protected:
    HitImpactTest() : victim(MakeHealth("Victim")), striker(MakeHealth("Striker")) {
        victimImpact = AddImpact(victim);
        strikerImpact = AddImpact(striker);
        // Added after the victim's impact is already active, so the flash has to find this
        // renderer later than that.
        body = CreateObject("Body", &victim.GetTransform()).AddComponent<MeshRenderer>();
        shared = std::make_shared<Material>("Skin");
        shared->SetColor({0.2f, 0.4f, 0.9f, 1});
        body->SetSharedMaterial(shared);
        // The fist is a child of the striker, so the striker's impact and animator have to be
        // found from an object below them.
        fist = CreateObject("Fist", &striker.GetTransform()).AddComponent<AnimationDamage>();
        punch = std::make_shared<PunchAction>();
        HitTimeAction hit;
        hit._damage = 10;
        punch->_hitTimes = {hit};
        fist->SetCurrentAction(punch.get());
    }
    HitImpact* AddImpact(HealthSystems::BrakkaHealthSystem& health) {
        GameObject& object = health.GetGameObject();
        object.SetActive(false);
        auto* animator = object.AddComponent<Animator>();
        auto* impact = object.AddComponent<HitImpact>();
        impact->_healthSystem = &health;
        impact->_animator = animator;
        impact->_flashRoot = &object;
        impact->_hitStop = 0.05f;
        impact->_finisherHitStop = 0.2f;
        impact->_flashSeconds = 0.1f;
        object.SetActive(true);
        return impact;
    }
    Animator& AnimatorOf(HealthSystems::BrakkaHealthSystem& health) {
        return *health.GetGameObject().GetComponent<Animator>();
    }
    // Frames until the victim's animations move again.
    int FramesHeld() {
        int frames = 0;
        // The limit of 600 frames turns a hold that never ends into a failed count instead of a
        // test that hangs.
        while (victimImpact->IsHeld() && frames < 600) {
            StepFrames(1);
            ++frames;
        }
        return frames;
    }

    HealthSystems::BrakkaHealthSystem& victim;
    HealthSystems::BrakkaHealthSystem& striker;
    HitImpact* victimImpact = nullptr;
    HitImpact* strikerImpact = nullptr;
    MeshRenderer* body = nullptr;
    std::shared_ptr<Material> shared;
    AnimationDamage* fist = nullptr;
    std::shared_ptr<PunchAction> punch;
};

TEST_F(HitImpactTest, HoldLengthsFollowTheContentAndBothFightersHold) {
    struct Case {
        const char* name;
        bool lastInCombo;
        int frames; // at 60 frames a second
    };
    // At 60 frames a second, 0.05 s is 3 frames and the finisher's 0.2 s is 12.
    for (const Case c : {Case{"a blow", false, 3}, Case{"a combo's last blow", true, 12}}) {
        SCOPED_TRACE(c.name);
        punch->_isLastInCombo = c.lastInCombo;
        // A speed other than 1 shows that the hold remembers what it found; the striker's animator
        // stays at 1 for comparison.
        AnimatorOf(victim).SetSpeed(1.5f);
        victim.TakeDamage(fist);
        EXPECT_EQ(AnimatorOf(victim).GetSpeed(), 0);
        EXPECT_EQ(AnimatorOf(striker).GetSpeed(), 0) << "the striker holds with the victim";
        EXPECT_EQ(FramesHeld(), c.frames);
        EXPECT_EQ(AnimatorOf(victim).GetSpeed(), 1.5f) << "the speed before the hold comes back";
        EXPECT_EQ(AnimatorOf(striker).GetSpeed(), 1);
    }
}

TEST_F(HitImpactTest, HoldsRunInGameTimeAndOnlyPunchesThatHurtHold) {
    Hit(victim, 10);
    EXPECT_FALSE(victimImpact->IsHeld()) << "a blow that is no punch does not hold";
    HitTimeAction harmless;
    punch->_hitTimes = {harmless};
    victim.TakeDamage(fist);
    EXPECT_FALSE(victimImpact->IsHeld()) << "a punch of no damage does not hold";

    HitTimeAction hit;
    hit._damage = 10;
    punch->_hitTimes = {hit};
    victim.TakeDamage(fist);
    Time::SetTimeScale(0);
    // 30 frames are ten times the hold's length, so it would be long over if it ran in real time.
    StepFrames(30);
    EXPECT_TRUE(victimImpact->IsHeld()) << "a paused game keeps its hold";
    Time::SetTimeScale(0.5f);
    // Each frame now counts for half, so the 3 frames of a 0.05 s hold become 6. None were used up
    // during the pause.
    EXPECT_EQ(FramesHeld(), 6) << "slow motion stretches the hold";
    // The scale is global, so the rest of this test and those after it would otherwise run at half
    // speed.
    Time::SetTimeScale(1);

    // A fighter switched off mid-hold (pooled, a scene change) is not left frozen.
    victim.TakeDamage(fist);
    // No frame is stepped before the checks: switching off must itself give back the speed and end
    // the flash.
    victim.GetGameObject().SetActive(false);
    EXPECT_EQ(AnimatorOf(victim).GetSpeed(), 1);
    EXPECT_FALSE(victimImpact->IsFlashing());
}

TEST_F(HitImpactTest, TheStruckBodyFlashesThenSharesItsMaterialAgain) {
    victim.TakeDamage(fist);
    EXPECT_TRUE(victimImpact->IsFlashing());
    // The skin's red is 0.2, so a 1 here can come only from the flash.
    EXPECT_EQ(body->DrawnMaterial().GetColor().r, 1) << "drawn in the flash colour";
    EXPECT_EQ(shared->GetColor().g, 0.4f) << "the shared skin is left alone";
    // The flash of 0.1 s lasts about 6 frames; the seventh leaves room for rounding.
    StepFrames(7);
    EXPECT_FALSE(victimImpact->IsFlashing());
    // Addresses are compared, since an equal-looking copy would leave the body cut off from later
    // changes to the shared skin.
    EXPECT_EQ(&body->DrawnMaterial(), shared.get());
    EXPECT_FALSE(strikerImpact->IsFlashing()) << "only the struck fighter flashes";
}

// A camera under a rig: kicks move it about its rest and fade back to it, a last blow's less than
// a wall hit's; nothing moves without a kick.
TEST_F(HitImpactTest, CameraShakesOnKicksAndComesBackToRest) {
    Tovel::CameraEffects::RegisterCameraShakeTypes();
    // Kicks go through static calls, so what an earlier test left behind is cleared before the
    // camera is made.
    CameraShake::Reset();
    GameObject& rig = CreateObject("Rig");
    GameObject& camera = CreateObject("Camera", &rig.GetTransform());
    // A rest position away from zero tells a return to rest from a reset to the origin.
    camera.GetTransform().SetLocalPosition({3, 2, 0});
    auto* shake = camera.AddComponent<CameraShake>();
    shake->_finisherAmplitude = 0.1f;
    shake->_wallAmplitude = 0.3f;
    shake->_seconds = 0.25f;
    StepFrames(3);
    EXPECT_EQ(shake->Offset().y, 0);

    auto largest = [&](ShakeKind kind) {
        CameraShake::Kick(kind);
        float most = 0;
        // 30 frames are 0.5 s, twice the length of a shake, so the finisher's has died out before
        // the wall's is measured. Only y and z are looked at, and the larger of the two counts.
        for (int frame = 0; frame < 30; ++frame) {
            StepFrames(1);
            const Vector3 off = shake->Offset();
            most = std::max(most, std::max(std::abs(off.y), std::abs(off.z)));
        }
        return most;
    };
    const float finisher = largest(ShakeKind::Finisher);
    const float wall = largest(ShakeKind::Wall);
    EXPECT_GT(finisher, 0.03f);
    // The amplitude of 0.1 is the upper bound for the offset on either axis.
    EXPECT_LE(finisher, 0.1f);
    EXPECT_GT(wall, finisher);
    Brakka::Testing::ExpectNear(camera.GetTransform().GetLocalPosition(), {3, 2, 0});
}

} // namespace
