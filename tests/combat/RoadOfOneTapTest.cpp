/*
 * Plays the arena scene from raw screen presses to a dead enemy, so that input, aim, dash, combo,
 * damage, ragdoll and slow motion are checked working together. The fixture loads the scene and
 * connects its configuration, level and fighters. A press then goes in as a pointer down and up,
 * and the tests read the outcome from the fighters' components and from the static state of
 * InputHandler. The setup order matters: the configuration gets its level and player before the
 * level is initialized with it, and the taps are switched on after that.
 */
#include "combat/actions/AnimatorActionProcessor.h"
#include "combat/actions/PunchAction.h"
#include "combat/combos/ComboSequenceHandler.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "fighters/MotionSolver.h"
#include "fighters/Unit.h"
#include "fighters/UnitAim.h"
#include "fighters/input/InputTrigger.h"
#include "fighters/input/PlayerInputHandler.h"
#include "flow/BrakkaLevel.h"
#include "flow/LevelConfig.h"
#include "platform/animation/Animator.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "tests/combat/CombatTest.h"
#include "utilities/slow_motion/SlowMotion.h"

using namespace Platform;
using namespace Brakka;
using Area = Brakka::InputHandler::InputArea;
using Brakka::HealthSystems::BrakkaHealthSystem;

namespace {

// The arena scene: a level with a trash bin, the player at z = 0 facing +z, a test enemy at z = 3
// facing it, and the screen-wide touch area. The level hands both fighters its configuration and
// the player's taps are switched on, as a running stage would.
class RoadOfOneTapTest : public Testing::CombatTest {
protected:
    RoadOfOneTapTest() {
        // The halves of the touch area follow from this width: 540 / 2 puts the dividing line at x
        // = 270.
        Input::SetScreenSize({540, 960});
        // The scene is loaded at once, not at the next frame, since the lines below look its
        // objects up by name and use them straight away.
        SceneManager::LoadSceneNow("Arena", LoadSceneMode::Single);
        player = GetWorld().Find("Player");
        enemy = GetWorld().Find("Enemy");
        auto& config = Get<LevelConfig>(*GetWorld().Find("Controller"));
        level = &Get<BrakkaLevel>(*GetWorld().Find("Level"));
        input = &Get<PlayerInputHandler>(*player);
        config.SetCurrentLevel(level);
        config.SetPlayerUnit(input);
        level->Initialize(&config);
        input->SetInputActive(true);
        Get<Unit>(*enemy).SetLevelConfig(&config);
        Get<Unit>(*enemy).Initialized();
        // Seen from z = 3, the player at z = 0 is on the left side.
        Get<MotionSolver>(*enemy).RotateToSide(MotionSolver::LookSide::Left);
        StepFrames(2);
    }
    // The frame between down and up lets the press be handled before it is released. The height
    // 480 is the middle of the screen; only x chooses the side.
    void Press(float x) {
        PointerDown({x, 480});
        StepFrames(1);
        PointerUp({x, 480});
        StepFrames(1);
    }

    GameObject* player = nullptr;
    GameObject* enemy = nullptr;
    BrakkaLevel* level = nullptr;
    PlayerInputHandler* input = nullptr;
};

TEST_F(RoadOfOneTapTest, EachHalfOfTheScreenIsASide) {
    struct Case {
        float x;
        Area area;
    };
    // The screen is 540 pixels wide: its middle line belongs to the right half.
    const Case cases[] = {{10, Area::Left}, {269.5f, Area::Left}, {270, Area::Right}, {530, Area::Right}};
    std::vector<Area> broadcast;
    // The event is static and the lambda refers to a local vector, so the subscription must end
    // before the test returns.
    InputHandler::OnInputDown().Subscribe(this, [&broadcast](Area area) { broadcast.push_back(area); });
    for (const Case& c : cases) {
        Press(c.x);
        EXPECT_EQ(InputHandler::LastInput(), c.area) << c.x;
        EXPECT_FLOAT_EQ(InputHandler::LastDownPosition().x, c.x);
        EXPECT_FLOAT_EQ(InputHandler::LastDownPosition().y, 480);
    }
    InputHandler::OnInputDown().Unsubscribe(this);
    // One broadcast for each of the four presses: letting go adds none.
    EXPECT_EQ(broadcast.size(), 4u);
}

TEST_F(RoadOfOneTapTest, ATapTurnsAimsAndPunchesUnlessThePlayerIsSwitchedOff) {
    auto& aim = Get<UnitAim>(*player);
    auto& animator = Get<Animator>(*player);
    // A different switch from the SetInputActive of the fixture: this one stops the fighter from
    // acting but not the broadcast of the press.
    input->SetIsActive(false);
    Press(100);
    EXPECT_EQ(InputHandler::LastInput(), Area::Left) << "the press is still broadcast";
    EXPECT_EQ(aim.CurrentLookSide(), MotionSolver::LookSide::Right) << "but the fighter does nothing";
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).IsName("Jab"));

    input->SetIsActive(true);
    Press(100);
    EXPECT_EQ(aim.CurrentLookSide(), MotionSolver::LookSide::Left);
    // The only enemy stands at z = 3, on the right, so a tap on the left turns the player but
    // finds no target.
    EXPECT_EQ(aim.CurrentTarget(), nullptr) << "nobody on the left";
    EXPECT_EQ(animator.GetInteger("ComboIndex"), 0) << "the first run's combo";

    GameObject& triggerObject = CreateObject("Tutorial");
    auto* trigger = triggerObject.AddComponent<InputTrigger>();
    trigger->_brakkaLevel = level;
    StepSeconds(1.2f); // the jab is over
    // Turned to +z, the right side, so that the trigger has to change the side for the check below
    // to hold.
    aim.SetLookSide({0, 0, 1});
    trigger->TriggerInput(); // side None aims left
    EXPECT_EQ(aim.CurrentLookSide(), MotionSolver::LookSide::Left);
}

TEST_F(RoadOfOneTapTest, ThePlayerKillsAnEnemyWithACombo) {
    auto& processor = Get<AnimatorActionProcessor>(*player);
    auto& enemyHealth = Get<BrakkaHealthSystem>(*enemy);
    Rigidbody* pelvis =
        enemy->GetTransform().Find("Ragdoll/Pelvis")->GetGameObject().GetComponent<Rigidbody>();
    // Both pointers are taken while the ragdoll is still under the enemy. After the death it moves
    // to the trash bin, and these paths would no longer find it.
    Transform* ragdoll = enemy->GetTransform().Find("Ragdoll");

    Press(400);
    EXPECT_EQ(Get<UnitAim>(*player).CurrentTarget(), &Get<Unit>(*enemy));
    EXPECT_EQ(ComboSequenceHandler::Instance()->Sequence().Combos()[0], 0);
    // The dash closes the gap, the jab lands its two hits.
    auto* jab = Asset<PunchAction>("Jab").get();
    // The jab's hits fall at 0.3 and 0.6, so past 0.65 both have landed. The limit of 120 frames
    // ends the wait if the jab never gets that far.
    for (int frame = 0;
         frame < 120 && !(processor.CurrentAction() == jab && processor.CurrentNormalizedTime() > 0.65f);
         ++frame)
        StepFrames(1);
    EXPECT_FLOAT_EQ(enemyHealth.Health(), 20);
    EXPECT_LT(player->GetTransform().GetPosition().z, enemy->GetTransform().GetPosition().z);
    // The enemy stood at 3 and a dash stops about 1 short, so the player should be near 2.
    EXPECT_GT(player->GetTransform().GetPosition().z, 1.5f) << "the dash carried the player";

    Press(400); // inside the jab's window: the cross follows
    bool slowed = false;
    for (int frame = 0; frame < 300 && enemyHealth.IsAlive(); ++frame) {
        StepFrames(1);
        // Gathered over all the frames, because the slow motion need not be running in the very
        // frame in which the loop ends.
        slowed = slowed || Tovel::TimeEffects::SlowMotion::IsSlowingDown();
    }
    ASSERT_FALSE(enemyHealth.IsAlive());
    EXPECT_TRUE(slowed) << "the finisher slows the game";
    // Kept now as the mark for the body's flight, since the enemy is moved to the trash bin during
    // the wait below.
    const float deathZ = enemy->GetTransform().GetPosition().z;
    const float playerZ = player->GetTransform().GetPosition().z;

    StepSeconds(3);
    EXPECT_FALSE(enemy->IsActiveSelf());
    // Fighter and ragdoll are moved separately: both hang directly under the bin, no longer one
    // under the other.
    EXPECT_EQ(ragdoll->GetParent(), level->TrashBin());
    EXPECT_EQ(enemy->GetTransform().GetParent(), level->TrashBin());
    const Vector3 body = pelvis->GetTransform().GetPosition();
    // The player stands at the smaller z, so the push goes toward +z, and the body must come to
    // lie more than 1 beyond the place of death.
    EXPECT_GT(body.z, deathZ + 1) << "flung away from the player at z " << playerZ;
    EXPECT_LT(body.y, 0.6f) << "lying on the floor";
    EXPECT_LT(glm::length(pelvis->GetVelocity()), 0.5f);
    EXPECT_FALSE(Tovel::TimeEffects::SlowMotion::IsSlowingDown());
    // After the slow motion the physics step must be back at its normal length, or later physics
    // would keep running with a changed step.
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
}

} // namespace
