// A headless play of the real game: the bot charges the super punch, presses the lit button like
// a finger, and the super move strikes every enemy on the stage, wherever it stands.

#include "app/AutoplayBot.h"
#include "app/GameTypes.h"
#include "app/SceneQueries.h"
#include "combat/damage/DamageTriggerResizer.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "combat/superpunch/SuperPunchHolder.h"
#include "enemies/EnemyManager.h"
#include "fighters/Unit.h"
#include "fighters/dash/DashToEnemy.h"
#include "persistence/GameSaver.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StartupHooks.h"
#include "platform/render/RenderSystem.h"
#include "tests/support/EngineTest.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using Brakka::HealthSystems::BrakkaHealthSystem;

struct Standing {
    Platform::Ref<BrakkaHealthSystem> health;
    float healthBefore = 0;
    float distance = 0;
};

class SuperPunchPlay : public Testing::EngineTest {
protected:
    SuperPunchPlay() : EngineTest(BRAKKA_CONTENT_DIR) {
        GetEngine().AddSystem(std::make_unique<Platform::RenderSystem>());
        GetEngine().AddSystem(std::make_unique<Platform::AudioSystem>(true));
        Brakka::RegisterGameTypes();
        Platform::StartupHooks::RunAll();
        Platform::Input::SetScreenSize({540, 960});
        sink = std::fopen("/dev/null", "w");
        bot = std::make_unique<Brakka::AutoplayBot>(1, sink);
    }
    ~SuperPunchPlay() override {
        bot.reset();
        if (sink) std::fclose(sink);
        Brakka::GameSaver::ForgetLoadedRecord();
    }
    // The game from its start, at the saved level (0-based), for a player who has had the lessons
    // (the button works from the first charge).
    void StartAtLevel(int level) {
        Brakka::GameSaver::Save().LevelInfo.Level = level;
        Brakka::GameSaver::Save().Tutorials.BaseTutorialCompleted = true;
        Brakka::GameSaver::Save().Tutorials.SuperPunchTutorialComplete = true;
        Platform::SceneManager::LoadSceneNow("Game", Platform::LoadSceneMode::Single);
    }
    Brakka::SuperPunchHolder* Holder() {
        auto holders = Brakka::FindAll<Brakka::SuperPunchHolder>();
        return holders.empty() ? nullptr : holders.front();
    }
    // Every living enemy of the stage being fought (placed enemies of later stages wait apart),
    // with its health and its distance from the player.
    std::vector<Standing> EnemiesStanding(const Platform::Vector3& player) {
        std::vector<Standing> out;
        for (Brakka::EnemyManager* manager : Brakka::FindAll<Brakka::EnemyManager>()) {
            for (const auto& entry : manager->EnemiesOnStage()) {
                BrakkaHealthSystem* health = entry.Get();
                if (!health || !health->IsAlive()) continue;
                const float distance = std::abs(health->GetTransform().GetPosition().z - player.z);
                out.push_back({health, health->Health(), distance});
            }
        }
        return out;
    }

    std::FILE* sink = nullptr;
    std::unique_ptr<Brakka::AutoplayBot> bot;
};

TEST_F(SuperPunchPlay, TheFiredSuperMoveStrikesEveryEnemyOnTheStage) {
    StartAtLevel(0);
    std::vector<Standing> struck;
    float playerHealthBefore = 0;
    BrakkaHealthSystem* playerHealth = nullptr;
    bool fired = false, checked = false;
    // Up to three minutes of play: level 1 and, if needed, level 2.
    for (int frame = 0; frame < 60 * 180 && !checked; ++frame) {
        bot->BeforeFrame();
        StepFrames(1);
        Brakka::SuperPunchHolder* holder = Holder();
        if (!holder) continue;
        if (!fired && holder->InSuperMove()) {
            fired = true;
            playerHealth = holder->GetGameObject().GetComponent<BrakkaHealthSystem>();
            playerHealthBefore = playerHealth->Health();
            struck = EnemiesStanding(holder->GetTransform().GetPosition());
        } else if (fired && !holder->InSuperMove()) {
            checked = true;
        }
    }
    ASSERT_TRUE(fired) << "the bot never fired a super move";
    ASSERT_TRUE(checked) << "the super move never ended";
    ASSERT_FALSE(struck.empty());
    const float blow = 60; // the super punch's damage, at the player's coefficient of 1
    for (const Standing& enemy : struck) {
        SCOPED_TRACE(testing::Message() << "an enemy " << enemy.distance << " m away");
        if (!enemy.health) continue; // struck dead, and its body already cleared away
        EXPECT_NEAR(enemy.health->Health(), std::max(0.0f, enemy.healthBefore - blow), 0.01f);
    }
    EXPECT_FLOAT_EQ(playerHealth->Health(), playerHealthBefore) << "nobody hurts the player meanwhile";
}

TEST_F(SuperPunchPlay, LevelThreeArmsThePlayerWithTheBat) {
    StartAtLevel(2);
    Platform::GameObject* player = nullptr;
    for (int frame = 0; frame < 300 && !(player && GetWorld().Find("Bat")); ++frame) {
        StepFrames(1);
        player = GetWorld().Find("Player");
    }
    ASSERT_NE(player, nullptr);
    Platform::GameObject* bat = GetWorld().Find("Bat");
    ASSERT_NE(bat, nullptr) << "level 3 hands the player its bat";
    EXPECT_EQ(bat->GetTransform().GetParent()->GetGameObject().GetName(), "WeaponSocket");
    EXPECT_FLOAT_EQ(player->GetComponent<Brakka::DamageTriggerResizer>()->GetCurrentSize(), 0.8f);
    EXPECT_FLOAT_EQ(player->GetComponent<Brakka::DashToEnemy>()->DashMinDistance(), 2.0f);
    auto* animator = player->GetComponent<Platform::Animator>();
    EXPECT_TRUE(animator->GetBool("HasBat"));
    animator->SetTrigger("Punch");
    StepFrames(10);
    EXPECT_NE(std::string(animator->GetCurrentAnimatorStateInfo(0).fullPath).find("BatCombo"),
              std::string::npos)
        << "a punch with the bat plays the bat's moves, not "
        << animator->GetCurrentAnimatorStateInfo(0).fullPath;
}

} // namespace
