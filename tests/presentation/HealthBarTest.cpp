/*
 * Checks a health bar's fill, draining background, number and pulse, and then how animator states
 * hide the bar or move it to another parent. In the first fixture a change of health goes through
 * the indicator, which sets the front and the number at once and lets the background follow over
 * the next frames. In the second the tests call enter and exit on the animator's state behaviours
 * themselves, and a component on the fighter passes them on to the bar. Both fixtures keep their
 * object inactive during wiring; the marked-state tests must switch the fighter on after adding
 * their component.
 */
#include "platform/animation/Animator.h"
#include "platform/ui/RectTransform.h"
#include "presentation/healthbar/HealthIndicator.h"
#include "presentation/healthbar/HealthbarHider.h"
#include "presentation/healthbar/HealthbarTracker.h"
#include "tests/presentation/PresentationTest.h"

#include <string>
#include <vector>

using namespace Platform;
using namespace Brakka;
using Brakka::Testing::ExpectNear;

namespace {

// A bar over a fighter of 100 health: front fill, drain, number and pulse.
class HealthBarTest : public Brakka::Testing::PresentationTest {
protected:
    HealthBarTest() : health(MakeHealth("Fighter")) {
        GameObject& bar = CreateObject("Bar");
        bar.SetActive(false);
        indicator = bar.AddComponent<HealthIndicator>();
        indicator->_healthSystem = &health;
        indicator->_fillImage = Widget<UiImage>("Fill", bar);
        indicator->_fillBackground = Widget<UiImage>("Drain", bar);
        indicator->_healthText = Widget<Text>("Number", bar);
        indicator->_animationSpeedCoef = 2; // a fifth of the bar per second
        pulse = bar.AddComponent<Tovel::EasingUtils::EaseScale>();
        pulse->settings.time = 0.1f;
        // Subscribed before the bar goes active, so the count also takes in a pulse during
        // start-up; the reset at the end of the constructor clears it.
        pulse->OnStarting.Subscribe(this, [this](Tovel::EasingUtils::EasingExecutable*, bool) { ++pulses; });
        indicator->_easePulser = pulse;
        bar.SetActive(true);
        StepFrames(1);
        pulses = 0;
    }
    // The RectTransform goes on before the widget itself, so the widget finds it in place.
    template <class T> T* Widget(const std::string& name, GameObject& parent) {
        GameObject& object = CreateObject(name, &parent.GetTransform());
        object.AddComponent<RectTransform>();
        return object.AddComponent<T>();
    }
    float Front() const { return indicator->_fillImage->GetFillAmount(); }
    float Drain() const { return indicator->_fillBackground->GetFillAmount(); }
    std::string Number() const { return indicator->_healthText->GetText(); }

    HealthSystems::BrakkaHealthSystem& health;
    HealthIndicator* indicator = nullptr;
    Tovel::EasingUtils::EaseScale* pulse = nullptr;
    int pulses = 0;
};

TEST_F(HealthBarTest, AHitMovesTheFrontAtOnceAndDrainsTheBackgroundToIt) {
    EXPECT_FLOAT_EQ(indicator->MaxHealth(), 100);
    EXPECT_FLOAT_EQ(Front(), 1);
    EXPECT_EQ(Number(), "100");

    Hit(health, 30);
    EXPECT_FLOAT_EQ(Front(), 0.7f);
    EXPECT_EQ(Number(), "70");
    EXPECT_EQ(pulses, 1);
    // No frame has been stepped since the hit, so only the front has moved.
    EXPECT_FLOAT_EQ(Drain(), 1) << "the background starts draining on the next frame";

    StepSeconds(0.5f); // at 0.2 of the bar per second
    // 0.5 s at 0.2 per second drains 0.1, from 1 to 0.9; the tolerance leaves room for about three
    // frames of drain.
    EXPECT_NEAR(Drain(), 0.9f, 0.01f);
    EXPECT_TRUE(indicator->NeedToAnimate());
    // The remaining 0.2 takes 1 s, so 1.2 s would carry an unbounded drain to 0.66; the exact 0.7
    // shows that it stops at the front.
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(Drain(), 0.7f) << "the drain stops exactly at the front";
    EXPECT_FALSE(indicator->NeedToAnimate());
    EXPECT_EQ(pulses, 1);
}

TEST_F(HealthBarTest, ASecondHitDuringTheDrainLowersTheTargetAndTheDrainCarriesOn) {
    Hit(health, 30);
    StepSeconds(0.5f);
    // About 0.9 here. It is kept to show that the second hit neither restarts the drain from full
    // nor jumps it to the new front.
    const float reached = Drain();
    Hit(health, 20);
    EXPECT_FLOAT_EQ(Front(), 0.5f);
    EXPECT_FLOAT_EQ(Drain(), reached) << "the drain goes on from where it is";
    EXPECT_EQ(pulses, 2);
    // From 0.9 down to 0.5 takes 2 s, so 3 s is enough to finish.
    StepSeconds(3);
    EXPECT_FLOAT_EQ(Drain(), 0.5f);
}

TEST_F(HealthBarTest, HealingSnapsTheBackgroundUpInTheFirstFrame) {
    Hit(health, 60);
    // Draining from 1 to 0.4 takes 3 s, and the background must be at rest before the heal.
    StepSeconds(3.5f);
    ASSERT_FLOAT_EQ(Drain(), 0.4f);
    health.Heal(30);
    // Health goes from 40 to 70. At drain speed the background would need 1.5 s for those 0.3, so
    // being there after one frame means it was set, not animated.
    StepFrames(1);
    EXPECT_FLOAT_EQ(Front(), 0.7f);
    EXPECT_FLOAT_EQ(Drain(), 0.7f);
}

TEST_F(HealthBarTest, TheNumberIsTheHealthRoundedUpAndTheFillIsClampedToTheCapturedMaximum) {
    struct Case {
        float health;
        float fill;
        const char* text;
    };
    // The maximum is taken once, at start: health above it (a later upgrade) shows a full bar and
    // the real number.
    const std::vector<Case> cases = {
        {12.1f, 0.121f, "13"}, {70, 0.7f, "70"}, {0, 0, "0"}, {150, 1, "150"}, {0.2f, 0.002f, "1"}};
    HealthSystems::HealthConfig bigger;
    bigger.MaxHealth = 200;
    // The bar has already taken 100 as its maximum, so the new 200 must not change the scale.
    health.Initialize(bigger);
    EXPECT_FLOAT_EQ(indicator->MaxHealth(), 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        // Called with the value directly, so the fighter's real health plays no part. 150 / 100 is
        // clamped to a full bar but still reads "150", and 0.2 reads "1", so a living fighter is
        // not shown at 0.
        indicator->UpdateIndicator(c.health);
        EXPECT_NEAR(Front(), c.fill, 1e-5f);
        EXPECT_EQ(Number(), c.text);
    }
}

// A fighter's animator whose marked states the tests enter and leave by hand, in the order an
// overlapping cross-fade calls them (the next state is entered before the previous one exits).
class MarkedStatesTest : public Brakka::Testing::PresentationTest {
protected:
    MarkedStatesTest() {
        fighter = &CreateObject("Fighter");
        fighter->SetActive(false);
        animator = fighter->AddComponent<Animator>();
        animator->SetController(Resources::Load<AnimatorController>("Marked"));
        bar = &CreateObject("Bar", &fighter->GetTransform());
    }
    template <class B> B* State(int index) {
        // The index follows the order in which the animator lists its behaviours; at() throws if
        // the controller has too few, rather than handing back a bad pointer.
        return animator->GetBehaviours<B>().at(static_cast<std::size_t>(index));
    }
    template <class B> void Enter(int index) { State<B>(index)->OnStateEnter(*animator, {}, 0); }
    template <class B> void Exit(int index) { State<B>(index)->OnStateExit(*animator, {}, 0); }

    GameObject* fighter = nullptr;
    Animator* animator = nullptr;
    GameObject* bar = nullptr;
};

TEST_F(MarkedStatesTest, OverlappingHidingStatesShowTheBarOnlyWhenTheLatestEnds) {
    auto* hider = fighter->AddComponent<HealthbarHider>();
    hider->_animator = animator;
    hider->_objectToHide = bar;
    fighter->SetActive(true);

    Enter<HideHealthbar>(0);
    EXPECT_FALSE(bar->IsActiveSelf());
    Enter<HideHealthbar>(1);
    Exit<HideHealthbar>(0);
    // State 1 was entered last and is still running, so the end of state 0 must not count. Showing
    // the bar on every exit would make it flicker in a cross-fade.
    EXPECT_FALSE(bar->IsActiveSelf()) << "leaving the older state keeps the bar hidden";
    Exit<HideHealthbar>(1);
    EXPECT_TRUE(bar->IsActiveSelf());

    // Once the hider is gone, the states no longer reach the bar.
    GetWorld().DestroyImmediate(*hider);
    Enter<HideHealthbar>(0);
    EXPECT_TRUE(bar->IsActiveSelf());
}

TEST_F(MarkedStatesTest, ATrackingStateMovesTheBarUnderTheNewParentAndBack) {
    GameObject& hips = CreateObject("Hips", &fighter->GetTransform());
    hips.GetTransform().SetLocalPosition({0, 1, 2});
    bar->GetTransform().SetLocalPosition({0.5f, 2.2f, 0});
    auto* switcher = bar->AddComponent<ParentSwitcher>();
    switcher->NewParent = &hips;
    auto* tracker = fighter->AddComponent<HealthbarTracker>();
    tracker->_animator = animator;
    tracker->_parentSwitcher = switcher;
    fighter->SetActive(true);

    Enter<HealthbarTracking>(0);
    EXPECT_EQ(bar->GetTransform().GetParent(), &hips.GetTransform());
    // The bar stood at height 2.2 and the hips at 1, so its local height becomes 2.2 - 1 = 1.2,
    // while the sideways 0.5 and the hips' depth of 2 both end as a local 0.
    ExpectNear(bar->GetTransform().GetLocalPosition(), {0, 1.2f, 0}); // centred at the height it had
    Exit<HealthbarTracking>(0);
    EXPECT_EQ(bar->GetTransform().GetParent(), &fighter->GetTransform());
    // The old parent and the old local position both return, including the 0.5 to the side that
    // centring had dropped.
    ExpectNear(bar->GetTransform().GetLocalPosition(), {0.5f, 2.2f, 0});
}

} // namespace
