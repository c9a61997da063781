/*
 * Supplies scripted doubles for the player, fade, trigger zones, stage endings, spawners and enemy
 * counts, plus a fixture that registers them as scene components, so the flow can run on test
 * scenes without real gameplay. The doubles act either in Update, frame by frame, or when a test
 * sets their public fields or raises their events. A trigger zone watches the object named Player
 * and invokes a wired event on entry; a stage script is armed by its stage's start event and
 * invokes its own event after a delay. The fixture resets the flow's statics around each test,
 * because statics live on from one test to the next.
 */
#pragma once

#include "flow/FlowTypes.h"
#include "flow/GameController.h"
#include "flow/LevelAttemptsCounter.h"
#include "flow/LevelSequencer.h"
#include "flow/LevelStage.h"
#include "flow/seams/FlowCalls.h"
#include "flow/seams/LevelEnemies.h"
#include "flow/seams/LevelPlayer.h"
#include "persistence/GameSaver.h"
#include "tests/support/EngineTest.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"

#include <string>
#include <vector>

namespace Brakka::Testing {

// Stands in for the player's fighter: records what the flow asks of it. MoveTo walks the player
// there over a few frames, like the run animation would.
class TestPlayer : public Platform::Component, public LevelPlayer {
public:
    Platform::Transform& PlayerTransform() override { return GetTransform(); }
    bool IsIdling() const override { return idling; }
    Platform::Event<>& OnDeath() override { return death; }
    void SetInputActive(bool active) override { inputActive = active; }
    bool IsInputActive() const override { return inputActive; }
    void SetStageBounds(Platform::Component* bounds, bool active) override {
        stageBounds = bounds;
        boundsActive = active;
    }
    // Only records the request; Update does the walking. A second call before arrival replaces the
    // target, and moves counts requests, not arrivals.
    void MoveTo(const Platform::Vector3& position) override {
        target = position;
        moving = true;
        ++moves;
    }
    void SetStartPosition() override { ++startPositions; }
    LevelConfig* GetLevelConfig() const override { return config.Get(); }
    void SetLevelConfig(LevelConfig* value) override { config = value; }
    void Initialized() override {}
    void SetIsInitialized(bool value) override { initialized = value; }

    // Moves along z only, by at most speed times the frame time. With speed 6 and frames of 0.1 s
    // the step is 0.6, so a walk from z 0 to 1 passes 0.6 and then lands exactly on 1.
    void Update() override {
        if (!moving) return;
        Platform::Vector3 p = GetTransform().GetPosition();
        const float step = speed * Platform::Time::DeltaTime();
        const float dz = target.z - p.z;
        // Snapping once the rest fits in one step keeps the player from overshooting and swinging
        // around the target forever.
        if (std::abs(dz) <= step) {
            p.z = target.z;
            moving = false;
        } else {
            p.z += dz > 0 ? step : -step;
        }
        GetTransform().SetPosition(p);
    }
    // Changes no state of its own, so a test can let the same player die again after a revive.
    void Die() { death.Raise(); }

    static void Describe(Platform::Fields<TestPlayer>& f) {
        f.Add("speed", &TestPlayer::speed);
        f.Method("Die", &TestPlayer::Die);
    }

    float speed = 6;
    // Set by tests, not by the walk: the player reports idle even while moving is true, unless a
    // test clears this.
    bool idling = true;
    bool inputActive = true;
    bool boundsActive = false;
    bool initialized = false;
    bool moving = false;
    int moves = 0;
    int startPositions = 0;
    Platform::Component* stageBounds = nullptr;
    Platform::Vector3 target{0, 0, 0};
    Platform::Event<> death;
    Platform::Ref<LevelConfig> config;
};

// A fade that takes a fixed number of frames.
class TestFade : public Platform::Component, public FadeControl {
public:
    // A call during a running fade starts the countdown again from the full number of frames. Each
    // call is logged with its argument, so tests can check how many fades ran and of which kind.
    void TryExecute(bool straight) override {
        runs.push_back(straight);
        framesLeft = frames;
    }
    bool IsRunning() const override { return framesLeft > 0; }
    void Update() override {
        if (framesLeft > 0) --framesLeft;
    }
    static void Describe(Platform::Fields<TestFade>& f) { f.Add("frames", &TestFade::frames); }

    int frames = 5;
    int framesLeft = 0;
    std::vector<bool> runs;
};

// A trigger zone along the arena: tells its listeners when the player's z enters [from, to].
class TestTriggerZone : public Platform::Component {
public:
    // Fires on the first frame that finds the player inside, both ends included, and not again
    // until a frame has found the player outside. A player who starts inside counts as entering,
    // since wasInside begins false.
    void Update() override {
        Platform::GameObject* player = GetGameObject().GetWorld().Find("Player");
        // Leaves wasInside as it was, so a missing player counts neither as leaving nor as
        // entering.
        if (!player) return;
        const float z = player->GetTransform().GetPosition().z;
        const bool inside = z >= from && z <= to;
        if (inside && !wasInside) OnEnter.Invoke(true);
        wasInside = inside;
    }
    static void Describe(Platform::Fields<TestTriggerZone>& f) {
        f.Add("from", &TestTriggerZone::from);
        f.Add("to", &TestTriggerZone::to);
        f.Add("OnEnter", &TestTriggerZone::OnEnter);
    }
    float from = 0;
    float to = 0;
    bool wasInside = false;
    Platform::WiredEvent<bool> OnEnter;
};

// A scripted stage ending: raises its wired event some seconds of game time after its stage starts.
class StageScript : public Platform::Component {
public:
    void Awake() override {
        // The subscription is keyed by this component, and OnDestroy removes it by the same key;
        // otherwise the stage could call into a destroyed script.
        if (stage) stage->OnStageStarted.Subscribe(this, [this](LevelStage*) { armed = true; });
    }
    void OnDestroy() override {
        if (stage) stage->OnStageStarted.Unsubscribe(this);
    }
    void Update() override {
        if (!armed) return;
        elapsed += Platform::Time::DeltaTime();
        if (elapsed >= delay) {
            // Disarming comes before the event, so the ending goes out once per start and a
            // listener that starts the stage again does not have its arming overwritten.
            armed = false;
            OnDone.Invoke();
        }
    }
    static void Describe(Platform::Fields<StageScript>& f) {
        f.Add("stage", &StageScript::stage);
        f.Add("delay", &StageScript::delay);
        f.Add("OnDone", &StageScript::OnDone);
    }
    Platform::Ref<LevelStage> stage;
    float delay = 0.5f;
    float elapsed = 0;
    bool armed = false;
    Platform::WiredEvent<> OnDone;
};

// Spawns nothing: it counts the starts, and a test ends the spawning by raising finished itself.
class TestSpawner : public Platform::Component, public StageSpawner {
public:
    void StartSpawn() override { ++starts; }
    Platform::Event<>& OnSpawnFinished() override { return finished; }
    static void Describe(Platform::Fields<TestSpawner>&) {}
    int starts = 0;
    Platform::Event<> finished;
};

// Reports whatever number the scene or the test puts in enemies, so a test decides when a stage
// counts as cleared.
class TestEnemyCounter : public Platform::Component, public LevelEnemyCounter {
public:
    int EnemiesOnStageCount() const override { return enemies; }
    static void Describe(Platform::Fields<TestEnemyCounter>& f) {
        f.Add("enemies", &TestEnemyCounter::enemies);
    }
    int enemies = 0;
};

// A headless engine on the small flow content, with every static of the flow reset as on a fresh
// start of the program (the save file itself lives in this test's own data directory).
class FlowTest : public ::Testing::EngineTest {
protected:
    // Registration is done here so that it comes before any scene load in a derived fixture or a
    // test body.
    FlowTest() : ::Testing::EngineTest(std::filesystem::path(BRAKKA_TEST_CONTENT_DIR) / "flow") {
        RegisterFlowTypes();
        auto& registry = Platform::TypeRegistry::Global();
        registry.RegisterComponent<TestPlayer>("TestPlayer");
        registry.RegisterComponent<TestFade>("TestFade");
        registry.RegisterComponent<TestTriggerZone>("TestTriggerZone");
        registry.RegisterComponent<StageScript>("StageScript");
        registry.RegisterComponent<TestSpawner>("TestSpawner");
        registry.RegisterComponent<TestEnemyCounter>("TestEnemyCounter");
        ResetStatics();
    }
    // Hooks set by a test often capture the test object, so they are dropped here before they can
    // refer to a destroyed fixture.
    ~FlowTest() override { ResetStatics(); }

    // A flow static that a test can change belongs in this list, or its value carries over into
    // the next test.
    static void ResetStatics() {
        GameSaver::ForgetLoadedRecord();
        Tovel::Save::GameSaverBase::SetSettingsSource(nullptr);
        LevelSequencer::SetLevelInfo({});
        LevelSequencer::SequencesCount = 0;
        LevelSequencer::LevelsCount = 0;
        LevelSequencer::LevelLoaded = false;
        BonusLvlManager::BonusLvlActivated = false;
        GameController::HasPlayerWon = false;
        GameController::OnLevelCompletedEvent.Clear();
        LevelAttemptsCounter::Calculated = false;
        Tovel::Levels::LevelManagerBase::LevelIndex = 0;
        FlowCalls::TryShowInterstitial = nullptr;
        FlowCalls::Report = nullptr;
    }

    // Null means either that no object of that name was found or that the object lacks the
    // component.
    template <class T> T* Find(const std::string& objectName) {
        Platform::GameObject* object = GetWorld().Find(objectName);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Steps until the predicate holds; fails the test after the frame budget.
    template <class P> bool StepUntil(P predicate, int maxFrames = 600) {
        // The check comes before each step, so a condition that already holds costs no frame. It
        // is made once more after the loop, so a change in the last frame still counts. The result
        // is only returned; a caller that depends on it asserts it.
        for (int i = 0; i < maxFrames; ++i) {
            if (predicate()) return true;
            StepFrames(1);
        }
        return predicate();
    }
};

} // namespace Brakka::Testing
