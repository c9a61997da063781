/*
 * Runs level stages against a real player and checks what the components tied to a stage do when
 * it starts, completes or finishes. The fixture builds the level config, the stage and its bounds
 * in code. Each test then adds components that point at that stage, switches them on and drives
 * the stage with StartStage, movement and stepped time. Results are read from the player's health,
 * animator behaviours and child objects.
 */
#include "combat/flytowall/FlyToWallLoop.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "combat/stages/FirstLevelScenarioStage.h"
#include "combat/stages/OverridePlayerFlyToWallSpeedOnStage.h"
#include "fighters/MotionSolver.h"
#include "fighters/bounds/BaseBounds.h"
#include "fighters/bounds/BoundsCollisionEvent.h"
#include "fighters/death/PlayerCanBeDamagedController.h"
#include "fighters/input/PlayerInputHandler.h"
#include "flow/LevelConfig.h"
#include "flow/LevelStage.h"
#include "platform/animation/Animator.h"
#include "presentation/healthbar/HealthIndicator.h"
#include "tests/combat/CombatTest.h"

using namespace Platform;
using namespace Brakka;
using Brakka::HealthSystems::BrakkaHealthSystem;

namespace {

// A stage of a level whose player is the test player; its box runs from z = -1 to z = 4.
class StageTest : public Testing::CombatTest {
protected:
    // The config must know the player before the stage is given the config and initialized. The
    // two corner objects are children of the stage and are placed before the bounds refer to them;
    // the closing frame lets the new components run once before a test begins.
    StageTest() : player(Spawn("Player")) {
        GameObject& controller = CreateObject("Controller");
        config = controller.AddComponent<LevelConfig>();
        config->SetPlayerUnit(&Get<PlayerInputHandler>(player));
        GameObject& stageObject = CreateObject("Stage");
        stage = stageObject.AddComponent<LevelStage>();
        stage->SetLevelConfig(config);
        stage->Initialized();
        GameObject& low = CreateObject("Low", &stageObject.GetTransform());
        GameObject& high = CreateObject("High", &stageObject.GetTransform());
        low.GetTransform().SetPosition({0, 0, -1});
        high.GetTransform().SetPosition({0, 0, 4});
        auto* box = stageObject.AddComponent<PlayerStageBounds>();
        box->_cornerBottomLeft = &low;
        box->_cornerUpperRight = &high;
        stage->_playerBounds = box;
        StepFrames(1);
    }
    // Returns the component on an object that is still switched off, so a test can fill in the
    // remaining fields first. The caller must activate the object, or the component stays idle
    // when the stage starts.
    template <class T> T& AddToScene(const std::string& name) {
        GameObject& object = CreateObject(name);
        object.SetActive(false);
        T* component = object.AddComponent<T>();
        component->_stage = stage;
        return *component;
    }

    GameObject& player;
    LevelConfig* config = nullptr;
    LevelStage* stage = nullptr;
};

TEST_F(StageTest, TheOpeningScenarioKillsTheBossWhenThePlayerFirstRunsIntoTheBounds) {
    GameObject& boss = Spawn("Fighter", {0, 0, 3}, 180);
    GameObject& eventObject = CreateObject("BoundsEvent", &player.GetTransform());
    // Kept off until its solver is set, for the same reason as in AddToScene.
    eventObject.SetActive(false);
    auto* boundsEvent = eventObject.AddComponent<BoundsCollisionEvent>();
    boundsEvent->_motionSolver = &Get<MotionSolver>(player);
    boundsEvent->SetIsActive(false);
    eventObject.SetActive(true);
    GameObject& bar = CreateObject("HealthBar", &player.GetTransform());
    Get<Unit>(player)._healthBar = bar.AddComponent<HealthIndicator>();
    auto& scenario = AddToScene<FirstLevelScenarioStage>("Scenario");
    scenario._boss = &boss;
    scenario._healthbarEnableDelay = 0.5f;
    scenario.GetGameObject().SetActive(true);
    bool completed = false;
    // The handler writes to a local by reference, so it must be unsubscribed before the test
    // returns.
    stage->OnStageCompleted.Subscribe(this, [&completed](LevelStage*) { completed = true; });
    StepFrames(1);

    stage->StartStage();
    auto& health = Get<BrakkaHealthSystem>(player);
    EXPECT_TRUE(health.God());
    EXPECT_TRUE(boundsEvent->IsActive());
    StepFrames(3);
    EXPECT_TRUE(boss.IsActiveSelf()) << "nothing happens before the bounds are reached";
    EXPECT_FALSE(bar.IsActiveSelf()) << "the health bar is hidden while the opening plays";

    // The box ends at z = -1, so a move of -3 reaches that edge from any start up to z = 2.
    Get<MotionSolver>(player).MoveDelta({0, 0, -3});
    StepFrames(1);
    EXPECT_FALSE(Get<BrakkaHealthSystem>(boss).IsAlive());
    EXPECT_FALSE(boss.IsActiveSelf());
    EXPECT_FALSE(health.God());
    EXPECT_TRUE(completed);
    EXPECT_TRUE(boundsEvent->IsActive());
    // The delay is 0.5 s: after 0.4 s the bar is still hidden, and after 0.4 + 0.2 = 0.6 s it is
    // shown.
    StepSeconds(0.4f);
    EXPECT_FALSE(bar.IsActiveSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(bar.IsActiveSelf()) << "the bar comes back once the fight starts";
    StepSeconds(0.5f);
    // Still active right after completion and off 1.1 s later: the event is switched off with a
    // delay, not by the collision itself.
    EXPECT_FALSE(boundsEvent->IsActive());
    stage->OnStageCompleted.Unsubscribe(this);
}

TEST_F(StageTest, AStageCanChangeThePlayersWallFlightAndVulnerability) {
    auto& flight = AddToScene<OverridePlayerFlyToWallSpeedOnStage>("Flight");
    flight._newSpeed = 9;
    flight.GetGameObject().SetActive(true);
    auto& vulnerability = AddToScene<PlayerCanBeDamagedController>("Vulnerability");
    vulnerability._canBeDamaged = false;
    vulnerability._executeOnEnable = true;
    vulnerability.GetGameObject().SetActive(true);
    FlyToWallLoop* loop = Get<Animator>(player).GetBehaviour<FlyToWallLoop>();

    stage->StartStage();
    EXPECT_FLOAT_EQ(loop->FlyToWallSpeedOverride(), 9);
    EXPECT_FALSE(loop->BoundedByCamera());
    EXPECT_FALSE(Get<BrakkaHealthSystem>(player).CanBeDamaged());

    stage->FinishStage();
    // -1 means no override: finishing the stage takes the 9 back.
    EXPECT_FLOAT_EQ(loop->FlyToWallSpeedOverride(), -1);
    EXPECT_FALSE(loop->BoundedByCamera()) << "camera bounding stays off after the stage";
}

} // namespace
