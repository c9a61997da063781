/*
 * Plays a level frame by frame to check spawning, fighting, stage changes and money as one whole.
 * The fixture loads the scene, looks up its objects and listens to the enemy manager, counting
 * added enemies and the money their deaths should drop. One test enters the stages and taps until
 * the level is won, then compares those counts with the currency and the coin pool. The other
 * leaves the player idle before a single enemy. Both give the config its level and player before
 * Initialize, and call StartLevel after it.
 */
#include "combat/combos/ComboManager.h"
#include "economy/Currency.h"
#include "economy/DroppedMoneyBuffer.h"
#include "economy/MoneyParticlesMover.h"
#include "enemies/EnemyConfig.h"
#include "enemies/EnemyCounter.h"
#include "enemies/EnemySpawner.h"
#include "fighters/PlayerUnit.h"
#include "fighters/bounds/ScreenToWorldBounds.h"
#include "fighters/input/PlayerInputHandler.h"
#include "flow/LevelStage.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "tests/enemies/EnemyFixture.h"

#include <cmath>
#include <map>

namespace {

using Brakka::Unit;
using Area = Brakka::InputHandler::InputArea;

// One play of a level of two stages with a spawner each, on real fighters: enemies walk in from
// both sides and fight, the player taps toward the nearest enemy until the level is won.
class HeadlessPlayTest : public Brakka::Testing::EnemyTest {
protected:
    HeadlessPlayTest() {
        Platform::SceneManager::LoadSceneNow("TwoStages", Platform::LoadSceneMode::Single);
        Brakka::ScreenToWorldBounds::SetLeftBound(GetWorld().Find("ScreenLeft"));
        Brakka::ScreenToWorldBounds::SetRightBound(GetWorld().Find("ScreenRight"));
        config = GetWorld().Find("Controller")->GetComponent<Brakka::LevelConfig>();
        level = GetWorld().Find("Level")->GetComponent<Brakka::BrakkaLevel>();
        manager = GetWorld().Find("Enemies")->GetComponent<Brakka::EnemyManager>();
        hero = GetWorld().Find("Hero");
        // Attached before a test initializes the level, so no spawn is missed. The worth is read
        // while the enemy is being added and captured by value, so the death handler needs neither
        // the unit nor its config.
        manager->OnEnemyAdded.AddListener([this](Brakka::HealthSystems::BrakkaHealthSystem* health) {
            ++spawned;
            Unit* unit = health->GetComponent<Unit>();
            const int worth = dynamic_cast<Brakka::EnemyConfig*>(unit->UnitConfig())->MoneyDropCount();
            health->OnDeath.Subscribe(this, [this, worth](const auto&) { dropped += worth; });
        });
    }
    ~HeadlessPlayTest() override {
        // The bounds are static and outlast the fixture; left set, they would carry this scene's
        // objects into the next test.
        Brakka::ScreenToWorldBounds::SetLeftBound(nullptr);
        Brakka::ScreenToWorldBounds::SetRightBound(nullptr);
    }

    Brakka::LevelStage& StageAt(int index) { return *level->Stages[static_cast<std::size_t>(index)]; }
    float HeroZ() const { return hero->GetTransform().GetPosition().z; }

    // The nearest enemy still standing decides the side of the tap.
    Area SideToTap() const {
        Unit* right = manager->GetClosestEnemy(Area::Right);
        Unit* left = manager->GetClosestEnemy(Area::Left);
        auto distance = [this](Unit* u) {
            // A side without enemies counts as very far away, so the other side wins: with nobody
            // on the right and an enemy 3 away on the left, 1e9 <= 3 fails and the tap goes left.
            return u ? std::abs(u->GetTransform().GetPosition().z - HeroZ()) : 1e9f;
        };
        // Needed because two empty sides would tie at 1e9, and a tie goes to the right.
        if (!right && !left) return Area::None;
        return distance(right) <= distance(left) ? Area::Right : Area::Left;
    }
    void TapSide(Area side) {
        const Platform::Vector2 screen = Platform::Input::ScreenSize();
        // Aims at the middle of the chosen half: on a screen 800 wide, x is 200 or 600.
        const float x = side == Area::Left ? screen.x * 0.25f : screen.x * 0.75f;
        Tap({x, screen.y * 0.5f});
    }

    Brakka::LevelConfig* config = nullptr;
    Brakka::BrakkaLevel* level = nullptr;
    Brakka::EnemyManager* manager = nullptr;
    Platform::GameObject* hero = nullptr;
    int spawned = 0;
    int dropped = 0;
};

TEST_F(HeadlessPlayTest, ThePlayersTapsClearBothStagesAndEveryDroppedCoinIsCredited) {
    // A balance above zero shows that coins are added to what the player already had.
    Brakka::Currency::SetValue(40);
    config->SetCurrentLevel(level);
    config->SetPlayerUnit(hero->GetComponent<Brakka::PlayerInputHandler>());
    level->Initialize(config);
    auto* counter = GetWorld().Find("Level")->GetComponent<Brakka::EnemyCounter>();
    EXPECT_EQ(counter->EnemyCount(), 5);
    ASSERT_EQ(level->Stages.size(), 2u);
    level->StartLevel();
    StepFrames(1);
    StageAt(0).PlayerEntered(); // as its trigger zone would

    // The highest number of enemies seen at once, by stage index.
    std::map<int, int> mostOnStage;
    int taps = 0;
    // The limit of 5400 passes ends a fight that is never won, so the assertion after the loop
    // reports it instead of the test hanging.
    for (int frame = 0; frame < 60 * 90 && !level->HasPlayerWon; ++frame) {
        mostOnStage[level->CurrentStageIndex] =
            std::max(mostOnStage[level->CurrentStageIndex], manager->EnemiesOnStageCount());
        // The second stage is entered once the first has ended and the player stands idle.
        // IsStarted keeps later passes from entering it again.
        if (level->CurrentStageIndex == 1 && !level->StageInProgress && !StageAt(1).IsStarted() &&
            Brakka::PlayerUnit::IsIdling()) {
            StageAt(1).PlayerEntered();
        }
        if (frame % 20 == 0 && level->StageInProgress) {
            const Area side = SideToTap();
            if (side != Area::None) {
                TapSide(side);
                ++taps;
                continue; // a tap takes two frames
            }
        }
        StepFrames(1);
    }
    ASSERT_TRUE(level->HasPlayerWon) << "taps " << taps << ", spawned " << spawned;
    EXPECT_FALSE(level->PlayerIsDead);
    EXPECT_EQ(spawned, 5);
    EXPECT_EQ(mostOnStage[0], 2); // the first stage filled to its cap
    EXPECT_EQ(mostOnStage[1], 1);
    // One term for each of the five enemies, 13 in all, so the balance should end at 53.
    EXPECT_EQ(dropped, 2 + 3 + 3 + 2 + 3);
    EXPECT_EQ(Brakka::Currency::Value(), 40 + dropped);
    // The coins fly home and their objects go back to the pool, which grew only while empty.
    StepSeconds(6);
    auto* mover = Brakka::MoneyParticlesMover::Instance();
    const auto& pool = Brakka::DroppedMoneyBuffer::Instance()->Pool();
    EXPECT_EQ(mover->FlyingCount(), 0);
    EXPECT_EQ(pool.InactiveCount(), pool.CreatedCount());
    EXPECT_LE(pool.CreatedCount(), 3);
    EXPECT_EQ(Log().Count(Platform::LogLevel::Error), 0);
}

} // namespace

namespace {

TEST_F(HeadlessPlayTest, AnEnemyLeftAlonePunchesThePlayerThroughItsCombos) {
    config->SetCurrentLevel(level);
    config->SetPlayerUnit(hero->GetComponent<Brakka::PlayerInputHandler>());
    level->Initialize(config);
    level->StartLevel();
    // No stage is entered in this test, so the enemy is created by hand and must also be
    // registered for the manager to count it as on stage.
    Unit* brute = manager->CreateEnemy(Platform::Resources::LoadTemplate("Brute"), {0, 0, 3});
    manager->RegisterEnemyOnStage(*brute);
    StepSeconds(4);
    // It walked up to its reach, waited its first delay and hit with one of its combos.
    EXPECT_LT(HealthOf(*hero).Health(), 100);
    EXPECT_EQ(brute->GetComponent<Brakka::ComboManager>()->LastInput(), Area::Left);
}

} // namespace
