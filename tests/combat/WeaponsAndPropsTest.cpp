/*
 * Checks what the player carries: a weapon given by a weaponizer, props shown by index and trails
 * switched by animator states. Prop requests come both from the tests and from the states TrailA
 * and TrailB, and they share the activator's current index, so an earlier request decides whether
 * a later one has any effect. Tests that involve states set a trigger, step until the state is
 * reached and then look at the player's child objects.
 */
#include "combat/damage/DamageTriggerResizer.h"
#include "combat/items/ComboItem.h"
#include "combat/items/ItemsActivator.h"
#include "combat/trails/TrailsActivator.h"
#include "combat/weapons/UnitWeaponizer.h"
#include "combat/weapons/WeaponManager.h"
#include "fighters/dash/DashToEnemy.h"
#include "platform/animation/Animator.h"
#include "tests/combat/ArmedPlayerTest.h"

#include <string>

using namespace Platform;
using namespace Brakka;

namespace {

// Counts how often its object is switched on: a prop's part restarts its animation each time.
class EnableCounter : public Component {
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

// TrailA hides prop 2 on exit, TrailB asks for it half-way through.
class WeaponsAndPropsTest : public Testing::ArmedPlayerTest {
protected:
    WeaponsAndPropsTest() { items = &Get<SpecialItemsActivator>(*player); }
    GameObject& Find(const std::string& path) {
        GameObject* found =
            player->GetTransform().Find(path) ? &player->GetTransform().Find(path)->GetGameObject() : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // Both objects have to be on: hiding a prop switches off its parts and leaves the prop's own
    // object active, so the prop alone would still look shown.
    bool Shown(const std::string& prop, const std::string& part) {
        return Find("Props/" + prop).IsActiveSelf() && Find("Props/" + prop + "/" + part).IsActiveSelf();
    }
    bool TrailsOn() { return Find("Trails/Streak").IsActiveSelf(); }
    SpecialItemsActivator* items = nullptr;
};

TEST_F(WeaponsAndPropsTest, AWeaponWidensTheReachLengthensTheDashAndSelectsItsMoves) {
    auto& weaponizer = *CreateObject("Armoury").AddComponent<UnitWeaponizer>();
    // The template, range and trigger name must be set before Weaponize, which applies them to the
    // unit given by SetUnitObject.
    weaponizer._weaponTemplate = Resources::LoadTemplate("Staff");
    weaponizer._range = 0.8f;
    weaponizer._animatorTriggerName = "HasStaff";
    weaponizer.SetUnitObject(player);
    weaponizer.Weaponize();

    EXPECT_FLOAT_EQ(Get<DamageTriggerResizer>(*player).GetCurrentSize(), 0.8f);
    EXPECT_FLOAT_EQ(Get<DashToEnemy>(*player).DashMinDistance(), 2.0f);
    EXPECT_TRUE(animator->GetBool("HasStaff"));
    const auto& bone = Find("WeaponBone").GetTransform();
    ASSERT_EQ(bone.Children().size(), 1u);
    EXPECT_EQ(bone.Children()[0]->GetGameObject().GetName(), "Staff");
}

TEST_F(WeaponsAndPropsTest, PropsStartHiddenAndOneAtATimeShows) {
    for (const char* prop : {"Bat", "Chair", "Bottle"})
        EXPECT_FALSE(Find(std::string("Props/") + prop).IsActiveSelf()) << prop;
    // The base value stands for no prop being shown; a request for -1 leads back to it below.
    EXPECT_EQ(items->CurrentIndex(), SpecialItemsActivator::c_BaseIndexValue);

    items->ActivateItem(1);
    EXPECT_TRUE(Shown("Chair", "Seat"));
    EXPECT_TRUE(Shown("Chair", "Legs"));
    items->ActivateItem(0);
    EXPECT_TRUE(Shown("Bat", "Head"));
    EXPECT_FALSE(Find("Props/Chair/Seat").IsActiveSelf()) << "the shown prop's parts hide for the next";
    EXPECT_TRUE(Find("Props/Chair").IsActiveSelf()) << "its own object stays on";

    items->ActivateItem(-1);
    EXPECT_FALSE(Find("Props/Bat/Head").IsActiveSelf());
    EXPECT_EQ(items->CurrentIndex(), SpecialItemsActivator::c_BaseIndexValue);

    items->_deactivateLast = false;
    items->ActivateItem(2);
    items->ActivateItem(-1);
    EXPECT_TRUE(Shown("Bottle", "Glass")) << "without _deactivateLast a request for -1 is ignored";
}

TEST_F(WeaponsAndPropsTest, RequestingTheShownPropAgainDoesNotRestartIt) {
    auto* counter = Find("Props/Bottle/Glass").AddComponent<EnableCounter>();
    // Cleared after the component is added, so that only switches caused by the requests below
    // count.
    counter->enables = 0;
    items->ActivateItem(2);
    EXPECT_EQ(counter->enables, 1);
    items->ActivateItem(2);
    EXPECT_EQ(counter->enables, 1);
    // Showing another prop changes the current index, so the next request for 2 is a new one and
    // switches the part on a second time.
    items->ActivateItem(0);
    items->ActivateItem(2);
    EXPECT_EQ(counter->enables, 2);
}

TEST_F(WeaponsAndPropsTest, AStateHidingPropTwoOnExitLeavesItHiddenForTheNextStateAskingForIt) {
    animator->SetTrigger("Fast");
    ASSERT_TRUE(StepUntilState("TrailA"));
    EXPECT_TRUE(Shown("Bottle", "Glass")) << "asked for on entry";

    animator->SetTrigger("Next");
    ASSERT_TRUE(StepUntilState("TrailB")); // TrailA has faded out
    EXPECT_FALSE(Find("Props/Bottle/Glass").IsActiveSelf());
    StepSeconds(0.5f); // past TrailB's own request half-way through
    // TrailA's exit hides the parts but leaves the index at 2. TrailB's request for 2 then matches
    // the current index and is dropped, so the bottle stays hidden.
    EXPECT_FALSE(Find("Props/Bottle/Glass").IsActiveSelf()) << "the same index is not asked for again";
    EXPECT_EQ(items->CurrentIndex(), 2);
}

TEST_F(WeaponsAndPropsTest, ADelayedRequestWaitsForItsTimeOfTheState) {
    animator->SetTrigger("Fast");
    ASSERT_TRUE(StepUntilState("TrailA"));
    // Moves the index away from 2. Otherwise TrailB's request would be taken for a repeat and
    // nothing could be seen to change.
    items->ActivateItem(0); // another prop is shown when TrailB begins
    animator->SetTrigger("Next");
    ASSERT_TRUE(StepUntilState("TrailB"));
    // Guards the next check: past the half-way point the index could already be 2.
    ASSERT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_EQ(items->CurrentIndex(), 0);
    // Also stops when TrailB is left, so the loop cannot go on waiting for a time that never
    // comes.
    while (animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 0.5f && State() == "TrailB")
        StepFrames(1);
    // One more frame lets the state update run with a time past 0.5.
    StepFrames(1);
    EXPECT_EQ(items->CurrentIndex(), 2) << "asked for half-way through the state";
    EXPECT_TRUE(Shown("Bottle", "Glass"));
}

TEST_F(WeaponsAndPropsTest, OverlappingTrailStatesKeepTheTrailsUntilTheLaterEnds) {
    EXPECT_FALSE(TrailsOn());
    animator->SetTrigger("Fast");
    ASSERT_TRUE(StepUntilState("TrailA"));
    EXPECT_TRUE(TrailsOn());
    animator->SetTrigger("Next");
    ASSERT_TRUE(StepUntilState("TrailB"));
    // The second state begins before the first has ended, so a plain switch-off on exit would
    // darken the trails here.
    EXPECT_TRUE(TrailsOn()) << "TrailA's end does not cut TrailB's trails";
    ASSERT_TRUE(StepUntilState("IDLE"));
    EXPECT_FALSE(TrailsOn());
}

} // namespace
