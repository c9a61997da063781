/*
 * Supplies the engine, the type registrations and the small level that the enemy tests share. The
 * constructor registers the types and resets static state, so that content can then be loaded by
 * name. A test calls BuildLevel, adds what it needs to the level, then calls InitializeLevel,
 * which passes the config on to the level. After that it steps frames, and deals damage through
 * Hit and Kill, which go through the fighter's real health system. The helper components stand in
 * for the player, record punches and supply a damage amount.
 */
#pragma once

#include "combat/CombatMoveTypes.h"
#include "combat/CombatTypes.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "economy/EconomyTypes.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyTypes.h"
#include "fighters/FighterControlTypes.h"
#include "fighters/FighterTypes.h"
#include "fighters/Unit.h"
#include "flow/BrakkaLevel.h"
#include "flow/FlowTypes.h"
#include "flow/LevelConfig.h"
#include "flow/seams/LevelPlayer.h"
#include "persistence/GameSaver.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/PhysicsTypesRegistry.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiRegistration.h"
#include "tests/support/EngineTest.h"
#include "utilities/collision_delegates/CollisionDelegateTypes.h"
#include "utilities/slow_motion/SlowMotion.h"
#include "utilities/slow_motion/SlowMotionTypes.h"

#include <string>
#include <vector>

namespace Brakka::Testing {

// The player's side of an arena without animation: a fighter hub and health, and the level's view
// of the player. Nothing moves it but the test.
class TestArenaPlayer : public Platform::Component, public LevelPlayer {
public:
    Platform::Transform& PlayerTransform() override { return GetTransform(); }
    bool IsIdling() const override { return true; }
    Platform::Event<>& OnDeath() override { return death; }
    void SetInputActive(bool active) override { inputActive = active; }
    bool IsInputActive() const override { return inputActive; }
    void SetStageBounds(Platform::Component*, bool) override {}
    // Takes effect at once, with no walking over frames, so a test can read the new position on
    // the next line.
    void MoveTo(const Platform::Vector3& position) override { GetTransform().SetPosition(position); }
    void SetStartPosition() override {}
    LevelConfig* GetLevelConfig() const override { return config.Get(); }
    void SetLevelConfig(LevelConfig* value) override { config = value; }
    void Initialized() override {}
    void SetIsInitialized(bool) override {}
    static void Describe(Platform::Fields<TestArenaPlayer>&) {}

    bool inputActive = true;
    Platform::Event<> death;
    Platform::Ref<LevelConfig> config;
};

// Records the punches its enemy sends to the combo manager: their sides and game times.
class TestPunchInput : public Platform::Component {
public:
    // The AI must already be on the same object when this runs; without one the recorder stays
    // silent and both lists stay empty.
    void Awake() override {
        if (auto* ai = GetComponent<EnemyAI>()) {
            ai->OnPunchSent.Subscribe(this, [this](InputHandler::InputArea side) {
                sides.push_back(side);
                times.push_back(static_cast<float>(Platform::Time::GameTime()));
            });
        }
    }
    // The subscription's callback writes into this component's vectors, so it is removed before
    // they go. The owner pointer passed to Subscribe is the key for that.
    void OnDestroy() override {
        if (auto* ai = GetComponent<EnemyAI>()) ai->OnPunchSent.Unsubscribe(this);
    }
    static void Describe(Platform::Fields<TestPunchInput>&) {}
    std::vector<InputHandler::InputArea> sides;
    // Runs parallel to sides: entry i is the game time of the punch in sides[i].
    std::vector<float> times;
};

// A fixed amount of damage, for hitting fighters by hand.
class TestHit : public Platform::Component, public HealthSystems::IDamaging {
public:
    float Damage() const override { return damage; }
    static void Describe(Platform::Fields<TestHit>&) {}
    float damage = 1;
};

// A headless engine on the enemies' test content, with a level built in code: a level config
// that knows the level, the level with its enemies parent, and the player outside it.
class EnemyTest : public ::Testing::EngineTest {
protected:
    // The engine is pointed at the enemies folder first, then the types are registered, and only
    // after that does a test load anything. A template can name a component only once its type is
    // known.
    EnemyTest() : ::Testing::EngineTest(std::string(BRAKKA_TEST_CONTENT_DIR) + "/enemies") {
        Platform::RegisterAnimationTypes();
        Platform::RegisterRenderTypes();
        Platform::RegisterUiTypes();
        Platform::RegisterPhysicsTypes();
        Tovel::CollisionDelegates::RegisterCollisionDelegateTypes();
        Tovel::TimeEffects::RegisterSlowMotionTypes();
        RegisterFlowTypes();
        RegisterFighterTypes();
        RegisterCombatTypes();
        RegisterFighterControlTypes();
        RegisterCombatMoveTypes();
        RegisterEnemyTypes();
        RegisterEconomyTypes();
        auto& registry = Platform::TypeRegistry::Global();
        // These two are registered by name so that templates can carry them: BuildLevel finds
        // TestArenaPlayer on the spawned ArenaPlayer without adding it. TestHit is added in code
        // and needs no entry.
        registry.RegisterComponent<TestArenaPlayer>("TestArenaPlayer");
        registry.RegisterComponent<TestPunchInput>("TestPunchInput");
        // The saved record, slow motion and input state are static and outlive a test, so each
        // test starts by clearing them.
        GameSaver::ForgetLoadedRecord();
        Tovel::TimeEffects::SlowMotion::Reset();
        InputHandler::ResetState();
        hitter = CreateObject("Hitter").AddComponent<TestHit>();
    }
    // Clearing the resource cache makes the next test load its assets anew rather than receive
    // objects this one may have changed.
    ~EnemyTest() override {
        Tovel::TimeEffects::SlowMotion::Reset();
        Platform::Resources::ClearCache();
        GameSaver::ForgetLoadedRecord();
    }

    Platform::GameObject& Spawn(const std::string& templateName,
                                const Platform::Vector3& position = {0, 0, 0},
                                Platform::Transform* parent = nullptr) {
        auto source = Platform::Resources::LoadTemplate(templateName);
        return *Platform::Instantiate(source, position, Platform::Quaternion(1, 0, 0, 0), parent);
    }

    // The level's objects, ready to be filled; InitializeLevel hands them the config.
    void BuildLevel(const Platform::Vector3& playerPosition = {0, 0, 0}) {
        // Wires the objects but leaves the level uninitialised, so a test can still place enemies
        // or spawners under it. The manager is handed to the level by field and sits on the
        // Enemies object, which is also the parent of the enemies it creates.
        configObject = &CreateObject("Config");
        config = configObject->AddComponent<LevelConfig>();
        player = &Spawn("ArenaPlayer", playerPosition);
        config->SetPlayerUnit(player->GetComponent<TestArenaPlayer>());
        levelObject = &CreateObject("Level");
        enemiesObject = &CreateObject("Enemies", &levelObject->GetTransform());
        manager = enemiesObject->AddComponent<EnemyManager>();
        level = levelObject->AddComponent<BrakkaLevel>();
        level->_enemyManager = manager;
        config->SetCurrentLevel(level);
    }
    void InitializeLevel() { level->Initialize(config); }

    Unit* PlayerUnit() const { return player->GetComponent<Unit>(); }
    // Needs a fighter with a Unit. Its health is set up when the unit starts, so step a frame
    // after spawning before hitting it.
    HealthSystems::BrakkaHealthSystem& HealthOf(Platform::GameObject& object) {
        return *object.GetComponent<Unit>()->HealthSystem();
    }
    void Hit(Platform::GameObject& fighter, float damage = 1) {
        // One hitter serves all hits; the amount is written just before TakeDamage reads it, so it
        // also stays set for later direct uses of hitter.
        hitter->damage = damage;
        HealthOf(fighter).TakeDamage(hitter);
    }
    // Goes through the normal damage path, so death events are raised as in play. The amount is
    // far above the health of the test fighters; a grunt has 40.
    void Kill(Platform::GameObject& fighter) { Hit(fighter, 100000); }

    // The predicate is tested before each frame and once more after the last, so a condition that
    // already holds costs no frame, and one that becomes true on the final frame still counts.
    template <class P> bool StepUntil(P predicate, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (predicate()) return true;
            StepFrames(1);
        }
        return predicate();
    }

    TestHit* hitter = nullptr;
    // These pointers stay null until BuildLevel runs, and a second call points them at a new set
    // of objects.
    Platform::GameObject* configObject = nullptr;
    LevelConfig* config = nullptr;
    Platform::GameObject* player = nullptr;
    Platform::GameObject* levelObject = nullptr;
    Platform::GameObject* enemiesObject = nullptr;
    EnemyManager* manager = nullptr;
    BrakkaLevel* level = nullptr;
};

} // namespace Brakka::Testing
