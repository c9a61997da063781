// The shipped game scene and templates, run in this process: what the content wires together
// must work in the game, not only in the parts' own tests.

#include "app/AutoplayBot.h"
#include "app/GameTypes.h"
#include "app/SceneQueries.h"
#include "app/glue/UiPresenter.h"
#include "combat/actions/PunchAction.h"
#include "combat/damage/AnimationDamage.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "easing/EaseFloat.h"
#include "economy/Currency.h"
#include "economy/DroppedMoneyBuffer.h"
#include "economy/MoneyIconAnimationTrigger.h"
#include "flow/GameController.h"
#include "flow/LevelManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StartupHooks.h"
#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"
#include "tests/support/EngineTest.h"

#include <cstdio>
#include <memory>

namespace {

using namespace Brakka;
using Brakka::HealthSystems::BrakkaHealthSystem;

// Fixture for tests on the real content. Its constructor readies the engine's systems and the game
// types. A test then either places single templates itself or calls StartGame and lets PlayUntil
// step the engine with the bot at the controls.
class ShippedGame : public Testing::EngineTest {
protected:
    ShippedGame() : EngineTest(BRAKKA_CONTENT_DIR) {
        GetEngine().AddSystem(std::make_unique<UiPresenter>());
        GetEngine().AddSystem(std::make_unique<Platform::RenderSystem>());
        GetEngine().AddSystem(std::make_unique<Platform::AudioSystem>(true));
        RegisterGameTypes();
    }
    ~ShippedGame() override {
        // _quiet stays null in tests that never call PlayUntil, and fclose must not be given a
        // null stream.
        if (_quiet) std::fclose(_quiet);
    }
    // As the program starts: the start-up hooks, then the game scene.
    void StartGame() {
        Platform::StartupHooks::RunAll();
        Platform::SceneManager::LoadSceneNow(Platform::SceneManager::GetSceneNameByBuildIndex(0),
                                             Platform::LoadSceneMode::Single);
    }
    template <class T> T* FindFirst() {
        const auto all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    GameState State() {
        auto* controller = FindFirst<GameStateController>();
        // Without a controller the answer is Idle, so a PlayUntil that waits for another state
        // simply keeps stepping until the scene has one.
        return controller ? controller->CurrentState() : GameState::Idle;
    }
    // Lets the bot play through the real input path until done() holds (or time runs out).
    template <class P> bool PlayUntil(P done, float seconds) {
        // Made on the first call and kept, so the same bot carries on when a test calls PlayUntil
        // for one state after another.
        if (!_bot) {
            _quiet = std::fopen("/dev/null", "w");
            _bot = std::make_unique<AutoplayBot>(100, _quiet);
        }
        // Counts 60 frames a second, so 10 seconds allow 600 steps. done() is asked before the bot
        // acts, so a state already reached costs no frame and gets no further input.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            _bot->BeforeFrame();
            StepFrames(1);
        }
        // The loop asks only before a step; this last call catches a condition that the final step
        // made true.
        return done();
    }

private:
    std::FILE* _quiet = nullptr;
    std::unique_ptr<AutoplayBot> _bot;
};

TEST_F(ShippedGame, ThePlayerOutlivesItsDeathSoTheFinishScreensAndReviveHaveAFighter) {
    Platform::GameObject& player = *Platform::Instantiate(Platform::Resources::LoadTemplate("Player"));
    Platform::GameObject& thug =
        *Platform::Instantiate(Platform::Resources::LoadTemplate("Thug"), Platform::Vector3(0, 0, 1.2f),
                               Platform::Quaternion(0, 0, 1, 0));
    StepFrames(2);
    auto& health = *player.GetComponent<BrakkaHealthSystem>();
    auto& damage = *thug.GetComponent<AnimationDamage>();
    auto punch = Platform::Resources::Load<PunchAction>("EC0_1Jab");
    // With 1 health left, a single blow that deals at least 1 is deadly.
    health.SetHealth(1);
    // The target is added by hand and the punch action is called directly, so the hit depends on
    // neither the fighters' reach nor the thug's decision to attack.
    damage.AddTargetHealthSystem(&health);
    damage.ActionStart(punch.get());
    damage.ActionUpdate(punch.get(), 1);
    ASSERT_FALSE(health.IsAlive());
    // The plain reference would dangle if the body were destroyed during the wait. The Ref can
    // still be tested then, and its ASSERT guards the use of player after it.
    const Platform::Ref<Platform::GameObject> body(&player);
    StepSeconds(8);
    ASSERT_TRUE(body) << "not destroyed";
    EXPECT_TRUE(player.IsActiveSelf()) << "not hidden in the trash bin either";
}

TEST_F(ShippedGame, TheStartScreenPromptPulsesAndTheFadeClearsThroughItsEasing) {
    StartGame();
    // Returns before the bot can answer the start screen. The frames sampled below are stepped
    // without the bot, so nothing taps the screen away.
    ASSERT_TRUE(PlayUntil([&] { return State() == GameState::StartScreen; }, 10));
    Platform::GameObject* prompt = GetWorld().Find("Prompt");
    ASSERT_NE(prompt, nullptr);
    // Both limits start out of reach, so the first sample replaces them. A scale that swings
    // between 1 and 1.1 gives a difference of 0.1 and passes; a still prompt gives 0.
    float smallest = 100, largest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        const float x = prompt->GetTransform().GetLocalScale().x;
        smallest = std::min(smallest, x);
        largest = std::max(largest, x);
        StepFrames(1);
    }
    EXPECT_GT(largest - smallest, 0.05f) << "the prompt's scale changes over time";

    Platform::GameObject* screens = GetWorld().Find("Screens");
    ASSERT_NE(screens, nullptr);
    // Looked up through its parent, because the world finds active objects only and the cleared
    // fade is inactive by now.
    Platform::Transform* fade = screens->GetTransform().Find("Fade");
    ASSERT_NE(fade, nullptr);
    auto* easing = fade->GetGameObject().GetComponent<Tovel::EasingUtils::EaseFloat>();
    ASSERT_NE(easing, nullptr) << "the fade runs on the easing library";
    EXPECT_FALSE(easing->IsStraightNow()) << "run backwards once the level was ready";
    EXPECT_FLOAT_EQ(easing->CurrentValue(), 0);
    EXPECT_FALSE(fade->GetGameObject().IsActiveSelf()) << "the cleared fade hides itself";
}

TEST_F(ShippedGame, CoinsOfAClearedStageFlyToTheCounterAndTheirObjectsComeBackToThePool) {
    int credits = 0;
    // Counts the events and ignores the amounts. Subscribing before the game starts means no
    // credit is missed.
    Currency::OnAddedCount.Subscribe(this, [&](int) { ++credits; });
    StartGame();
    ASSERT_TRUE(PlayUntil([&] { return State() == GameState::Game; }, 10));
    int pulses = 0;
    ASSERT_NE(MoneyIconAnimationTrigger::Instance(), nullptr);
    MoneyIconAnimationTrigger::Instance()->OnAnimationTriggered.AddListener([&] { ++pulses; }, this);
    ASSERT_TRUE(PlayUntil([&] { return State() == GameState::FinishScreen; }, 120));
    // The finish screen alone does not tell a win from a loss, and the counts below rest on a
    // stage cleared of enemies.
    ASSERT_TRUE(GameController::HasPlayerWon) << "the bot wins the first level on this seed";
    // Money still in flight needs time to land, or the pool would have objects out when it is
    // counted.
    StepSeconds(2);
    Currency::OnAddedCount.Unsubscribe(this);

    const ObjectPool& pool = DroppedMoneyBuffer::Instance()->Pool();
    EXPECT_GE(credits, 5) << "every defeated enemy's money is credited";
    // With 5 credits the pool may have created at most 4 objects, so at least one must have served
    // twice.
    EXPECT_LT(pool.CreatedCount(), credits) << "once warm, the pool hands out objects that came back";
    EXPECT_EQ(pool.InactiveCount(), pool.CreatedCount()) << "every money object flew home";
    EXPECT_GE(pulses, 1) << "coins reached the counter";
}

} // namespace
