/*
 * Checks how a fighter's current action follows its animator through fades, through states without
 * an action and while the processor is switched off, and what behaviours placed on animator states
 * do. The fixture spawns one fighter, logs the starts and ends that the processor reports, and
 * steps two frames, so each test begins in the idle action with "start Idle" logged. Tests then
 * set triggers or bools and step frames before they look at the result.
 */
#include "combat/actions/AnimatorActionProcessor.h"
#include "combat/actions/AnimatorState.h"
#include "combat/actions/PunchAction.h"
#include "combat/actions/StateBehaviours.h"
#include "fighters/PlayerUnit.h"
#include "platform/animation/Animator.h"
#include "tests/fighters/FighterTest.h"

#include <string>
#include <vector>

namespace {

using namespace Brakka;
using Platform::Animator;
using Platform::Resources;

class ActionProcessorTest : public Testing::FighterTest {
protected:
    ActionProcessorTest() {
        fighter = &Spawn("Brawler");
        animator = fighter->GetComponent<Animator>();
        actions = fighter->GetComponent<AnimatorActionProcessor>();
        // Subscribed before any frame is stepped here, so the start of the idle action is in the
        // log as well.
        actions->OnActionStart.Subscribe(this, [this](BaseAction* a) { log.push_back("start " + Name(a)); });
        actions->OnActionEnd.Subscribe(this, [this](BaseAction* a) { log.push_back("end " + Name(a)); });
        // Loading by name gives the same shared object the fighter's states use, so the tests can
        // compare actions by pointer.
        idle = Resources::Load<BaseAction>("Idle").get();
        jab = Resources::Load<PunchAction>("Jab").get();
        // Without a target an attack is left again at once, so the tests that play the jab depend
        // on this.
        animator->SetBool("HasTargetEnemy", true);
        StepFrames(2);
    }
    static std::string Name(BaseAction* action) { return action ? action->GetName() : "none"; }

    Platform::GameObject* fighter = nullptr;
    Animator* animator = nullptr;
    AnimatorActionProcessor* actions = nullptr;
    BaseAction* idle = nullptr;
    BaseAction* jab = nullptr;
    std::vector<std::string> log;
};

TEST_F(ActionProcessorTest, TheStateFadedInIsCurrentFromItsEntry) {
    ASSERT_EQ(actions->CurrentAction(), idle);
    EXPECT_GT(actions->CurrentNormalizedTime(), 0);

    animator->SetTrigger("Punch");
    StepFrames(1); // the fade into the jab starts: jab entered, idle still playing
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(actions->CurrentAction(), jab);
    EXPECT_EQ(actions->LastAction(), idle);

    // From now on only the jab moves the time; the idle's updates no longer count.
    std::vector<std::string> updated;
    actions->OnActionUpdate.Subscribe(this, [&](BaseAction* a, float) { updated.push_back(Name(a)); });
    StepFrames(2);
    EXPECT_EQ(updated, (std::vector<std::string>{"Jab", "Jab"}));
    const float jabTime = animator->GetNextAnimatorStateInfo(0).normalizedTime;
    // During the fade the next state is the jab and the current one the idle. Their times have to
    // differ, or the comparison below could not tell which one the processor follows.
    ASSERT_NE(jabTime, animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
    EXPECT_FLOAT_EQ(actions->CurrentNormalizedTime(), jabTime);

    // The idle's exit ends its action without clearing the jab.
    StepFrames(20);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(actions->CurrentAction(), jab);
    // The idle ends after the jab has started, because its state exits only when the fade is over.
    // A listener can therefore hear the end of an action that is no longer the current one.
    EXPECT_EQ(log, (std::vector<std::string>{"start Idle", "start Jab", "end Idle"}));
}

TEST_F(ActionProcessorTest, AStateWithoutActionLeavesNoCurrentActionOnceTheOldStateExits) {
    animator->SetTrigger("ToPlain");
    StepFrames(3);
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(actions->CurrentAction(), idle); // still fading out, still current
    // Enough frames for the fade to finish. The idle's exit then clears the action and its time,
    // because no other action has taken its place.
    StepFrames(30);
    EXPECT_EQ(actions->CurrentAction(), nullptr);
    EXPECT_EQ(actions->CurrentNormalizedTime(), 0);
    EXPECT_EQ(log.back(), "end Idle");
}

TEST_F(ActionProcessorTest, WhileInactiveTheActionAndItsTimeStayFrozen) {
    const float time = actions->CurrentNormalizedTime();
    // Only the processor is switched off. The animator still gets its trigger and thirty frames,
    // and none of that may reach the action, the time or the log.
    actions->SetIsActive(false);
    animator->SetTrigger("Punch");
    StepFrames(30);
    EXPECT_EQ(actions->CurrentAction(), idle);
    EXPECT_EQ(actions->CurrentNormalizedTime(), time);
    EXPECT_EQ(log, std::vector<std::string>{"start Idle"});
}

TEST_F(ActionProcessorTest, TheIdlePlayerIsIdlingUntilAnotherActionStarts) {
    auto* player = fighter->AddComponent<PlayerUnit>();
    // Attaching to an active object runs Awake at once, before the processor is assigned; the call
    // by hand below is the one that finds it.
    player->_animActions = actions;
    player->Awake(); // wired after creation, as the content loader would before it
    EXPECT_TRUE(PlayerUnit::IsIdling());
    animator->SetTrigger("Punch");
    StepFrames(1);
    EXPECT_FALSE(PlayerUnit::IsIdling());
    StepFrames(120); // the jab ends and the fighter is back in its idle state
    EXPECT_EQ(actions->CurrentAction(), idle);
    EXPECT_TRUE(PlayerUnit::IsIdling());
    // Called directly with null: a start that names no action also ends idling.
    player->ActionStarted(nullptr);
    EXPECT_FALSE(PlayerUnit::IsIdling());
}

TEST_F(ActionProcessorTest, AnAttackWithoutATargetIsLeftAtOnce) {
    animator->SetBool("HasTargetEnemy", false);
    animator->SetTrigger("Punch");
    // After three frames the way back may still be fading or already be over, so the idle state
    // may be the next or the current one. Thirty frames later it has to be the current one.
    StepFrames(3);
    // Entered, then faded straight back to the idle state.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("IDLE") ||
                animator->GetNextAnimatorStateInfo(0).IsName("IDLE"));
    StepFrames(30);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("IDLE"));

    // With a target the attack plays out.
    animator->SetBool("HasTargetEnemy", true);
    animator->SetTrigger("Punch");
    // Long enough to have returned to idle if the attack had been dropped as above.
    StepFrames(20);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jab"));
}

TEST_F(ActionProcessorTest, TheDashLayerFadesInAlongItsNamedTransitionAndOutAlongTheOther) {
    const int layer = animator->GetLayerIndex("Dash");
    animator->SetBool("IsDashing", true);
    StepFrames(2);
    // Has to be 0 once the dash has begun and back at 1 after it has faded out, which the last
    // check confirms.
    EXPECT_EQ(animator->GetFloat(DashAction::PunchSpeedMultiplier), 0);
    StepFrames(10);
    // Twelve frames into the dash. The wide band from 0.2 to 0.8 shows that the weight moves
    // gradually without tying the test to the exact course of the fade.
    const float fadingIn = animator->GetLayerWeight(layer);
    EXPECT_GT(fadingIn, 0.2f);
    EXPECT_LT(fadingIn, 0.8f);
    StepFrames(30);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), 1);

    animator->SetBool("IsDashing", false);
    // Twelve frames again, so the fade out is sampled as long after its start as the fade in was.
    StepFrames(12);
    const float fadingOut = animator->GetLayerWeight(layer);
    EXPECT_GT(fadingOut, 0.2f);
    EXPECT_LT(fadingOut, 0.8f);
    StepFrames(30);
    EXPECT_EQ(animator->GetLayerWeight(layer), 0);
    EXPECT_EQ(animator->GetFloat(DashAction::PunchSpeedMultiplier), 1);
}

TEST_F(ActionProcessorTest, SuperMoveAndComboMarkersAreFound) {
    EXPECT_EQ(animator->GetBehaviours<AnimatorCombo>().size(), 2u);
    auto* super = animator->GetBehaviour<SuperMoveState>();
    ASSERT_TRUE(super);
    int entered = 0, exited = 0;
    super->OnActionEnter.AddListener([&] { ++entered; });
    super->OnActionExit.AddListener([&] { ++exited; });
    animator->SetTrigger("SuperMoveTriggered");
    // Two frames are enough to enter the state but not to leave it. The ninety that follow let it
    // end without another trigger, and the exit must be reported exactly once.
    StepFrames(2);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 0);
    StepFrames(90);
    EXPECT_EQ(exited, 1);
}

} // namespace
