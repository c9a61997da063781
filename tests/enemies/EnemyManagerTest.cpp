/*
 * Checks how the enemy manager finds, creates and keeps track of enemies, and how the enemy
 * counter adds up a level in advance. Two views of the enemies are kept apart: the closest-enemy
 * search sees units under the enemies parent even if nobody registered them, while the on-stage
 * count covers registered ones and falls when they die. Sides are judged along z relative to the
 * player. Enemies created by the manager are initialised at once, but their health is ready only
 * after a frame, so tests step before killing.
 */
#include "enemies/EnemyCounter.h"
#include "enemies/EnemySpawner.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

using EnemyInputArea = Brakka::InputHandler::InputArea;
using Brakka::Unit;

class EnemyManagerTest : public Brakka::Testing::EnemyTest {};

// One arrangement of enemies and the answer for each side. Values of z are relative to a player at
// 0, where larger z is right.
struct ClosestCase {
    const char* name;
    std::vector<float> enemiesZ; // in sibling order
    int expectedRight;           // index into enemiesZ, -1 for none
    int expectedLeft;
};

TEST_F(EnemyManagerTest, ClosestEnemyPerSideKeepsSiblingOrderAmongEquals) {
    // Among equals the first sibling wins: in {-3, -1, -1, -4} indices 1 and 2 are equally near on
    // the left, and 1 is expected. In {2, 0, -2} the enemy at 0 is at distance 0 on both sides, so
    // index 1 is the answer twice.
    const std::vector<ClosestCase> cases = {
        {"empty", {}, -1, -1},
        {"one each side", {-2, 3}, 1, 0},
        {"equal z on the right", {5, 3, 3}, 1, -1},
        {"equal z on the left", {-3, -1, -1, -4}, -1, 1},
        {"at the player's z counts on both sides", {2, 0, -2}, 1, 1},
        {"nearest, not first", {4, 1, 2, -6, -0.5f}, 1, 4},
    };
    BuildLevel({0, 0, 0});
    InitializeLevel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Unit*> units;
        for (float z : c.enemiesZ)
            units.push_back(Spawn("Broke", {0, 0, z}, &enemiesObject->GetTransform()).GetComponent<Unit>());
        // Turns an index of -1 into a null unit, which is what the manager returns for a side
        // without enemies.
        auto expected = [&](int index) {
            return index < 0 ? nullptr : units[static_cast<std::size_t>(index)];
        };
        EXPECT_EQ(manager->GetClosestEnemy(EnemyInputArea::Right), expected(c.expectedRight));
        EXPECT_EQ(manager->GetClosestEnemy(EnemyInputArea::Left), expected(c.expectedLeft));
        EXPECT_EQ(manager->GetClosestEnemy(EnemyInputArea::None), nullptr);
        // Destroyed immediately, not at the end of a frame, because no frame is stepped here and
        // the next case must find only its own units under the parent.
        for (Unit* unit : units)
            GetWorld().DestroyImmediate(unit->GetGameObject());
    }
}

TEST_F(EnemyManagerTest, ThePlayersPositionDecidesTheSides) {
    BuildLevel({0, 0, 10});
    InitializeLevel();
    // Both enemies have a positive z but stand left of a player at 10. The one at 8 is 2 away and
    // the one at 3 is 7 away, so 8 wins and the right side is empty.
    Unit* near = Spawn("Broke", {0, 0, 8}, &enemiesObject->GetTransform()).GetComponent<Unit>();
    Spawn("Broke", {0, 0, 3}, &enemiesObject->GetTransform());
    EXPECT_EQ(manager->GetClosestLeft(), near);
    EXPECT_EQ(manager->GetClosestRight(), nullptr);
    EXPECT_EQ(manager->Player(), PlayerUnit());
}

TEST_F(EnemyManagerTest, PlacedEnemiesAreInitialisedButNotRegistered) {
    BuildLevel();
    auto& first = Spawn("Broke", {0, 0, 2}, &enemiesObject->GetTransform());
    auto& second = Spawn("Broke", {0, 0, -2}, &enemiesObject->GetTransform());
    // The enemies were placed before this call, and it has to reach them: each unit gets the
    // level's config, but none is counted as on stage.
    InitializeLevel();
    for (auto* enemy : {&first, &second}) {
        EXPECT_TRUE(enemy->GetComponent<Unit>()->IsInitialized());
        EXPECT_EQ(enemy->GetComponent<Unit>()->GetLevelConfig(), config);
    }
    EXPECT_EQ(manager->EnemiesOnStageCount(), 0);
    EXPECT_EQ(level->EnemyManager(), manager);
}

TEST_F(EnemyManagerTest, CreatedEnemiesStandUnderTheParentAndAreRegisteredByTheCaller) {
    BuildLevel();
    InitializeLevel();
    auto source = Platform::Resources::LoadTemplate("Broke");
    Unit* enemy = manager->CreateEnemy(source, {0, 0, 6});
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->GetTransform().GetParent(), &enemiesObject->GetTransform());
    EXPECT_EQ(enemy->GetTransform().GetPosition(), Platform::Vector3(0, 0, 6));
    EXPECT_EQ(enemy->GetTransform().GetRotation(), Platform::Quaternion(1, 0, 0, 0));
    EXPECT_TRUE(enemy->IsInitialized());
    EXPECT_EQ(enemy->GetLevelConfig(), config);
    // Creation leaves the count at 0; the caller registers the enemy when it should count. A null
    // template gives a null unit, so callers need to check the result.
    EXPECT_EQ(manager->EnemiesOnStageCount(), 0);
    EXPECT_EQ(manager->CreateEnemy(nullptr, {0, 0, 0}), nullptr);
}

TEST_F(EnemyManagerTest, RegisteredEnemiesLeaveTheCountWhenTheyDie) {
    BuildLevel();
    InitializeLevel();
    std::vector<Brakka::HealthSystems::BrakkaHealthSystem*> added;
    int dead = 0;
    manager->OnEnemyAdded.AddListener(
        [&](Brakka::HealthSystems::BrakkaHealthSystem* h) { added.push_back(h); });
    manager->OnEnemyDead.AddListener([&] { ++dead; });

    auto source = Platform::Resources::LoadTemplate("Broke");
    Unit* a = manager->CreateEnemy(source, {0, 0, 3});
    Unit* b = manager->CreateEnemy(source, {0, 0, -3});
    StepFrames(1); // health is set up when the units start
    manager->RegisterEnemyOnStage(*a);
    manager->RegisterEnemyOnStage(*b);
    // A repeated registration changes nothing: the count stays 2 and OnEnemyAdded has been raised
    // once per enemy, in order of registration.
    manager->RegisterEnemyOnStage(*b); // once is enough
    EXPECT_EQ(manager->EnemiesOnStageCount(), 2);
    EXPECT_EQ(added, (std::vector{a->HealthSystem(), b->HealthSystem()}));

    Kill(a->GetGameObject());
    EXPECT_EQ(manager->EnemiesOnStageCount(), 1);
    EXPECT_EQ(dead, 1);
    // A second death report of the same fighter reaches the manager no more.
    a->HealthSystem()->Initialize({});
    // The health was initialised again so that the same fighter can die twice. Were the manager
    // still listening to it, dead would now be 2.
    Kill(a->GetGameObject());
    EXPECT_EQ(dead, 1);

    // A death the manager never registered is still announced.
    auto& stranger = Spawn("Broke");
    StepFrames(1);
    // Calls the handler directly for a fighter that was never on stage. The event is raised, so
    // dead goes to 2, but the count stays at 1 because b is still registered and nothing is
    // removed.
    manager->EnemyDead(Brakka::HealthSystems::DamageArgs(hitter, &HealthOf(stranger)));
    EXPECT_EQ(dead, 2);
    EXPECT_EQ(manager->EnemiesOnStageCount(), 1);
}

TEST_F(EnemyManagerTest, TheLevelsEnemyCountIncludesEveryListOnceAndThePlacedEnemies) {
    auto& root = CreateObject("Root");
    auto& spawners = CreateObject("Spawners", &root.GetTransform());
    auto& placed = CreateObject("Placed", &root.GetTransform());
    // Makes n entries with no template set, which is enough because the counter goes by how many
    // entries a list has.
    auto entries = [](int n) {
        return std::vector<Brakka::EnemySpawnConfig::Settings>(static_cast<std::size_t>(n));
    };
    auto plain = std::make_shared<Brakka::EnemySpawnConfig>();
    plain->_sequence = entries(5);
    auto boss = std::make_shared<Brakka::EnemySpawnConfig>();
    boss->_sequence = entries(3);
    boss->_hasBoss = true;
    boss->_bossIcon = Platform::Resources::Load<Platform::Sprite>("BossIcon");
    ASSERT_NE(boss->_bossIcon, nullptr);
    // Claims a boss but has no icon. Its spawner is made inactive below, so the icon found must be
    // the one from the other boss list.
    auto laterBoss = std::make_shared<Brakka::EnemySpawnConfig>();
    laterBoss->_hasBoss = true;

    auto addSpawner = [&](Platform::GameObject& parent, std::shared_ptr<Brakka::EnemySpawnConfig> c,
                          bool infinite) {
        // Each spawner gets an object of its own, so the caller can switch one off through the
        // returned pointer without touching the others.
        auto* spawner = CreateObject("Spawner", &parent.GetTransform()).AddComponent<Brakka::EnemySpawner>();
        spawner->_config = std::move(c);
        spawner->_infinite = infinite;
        return spawner;
    };
    addSpawner(spawners, plain, false);
    // Puts a spawner one level deeper, so the count has to search below the direct children of the
    // spawners' parent.
    auto& nested = CreateObject("Nested", &spawners.GetTransform());
    addSpawner(nested, boss, true);                                           // looping, still counted once
    addSpawner(spawners, laterBoss, false)->GetGameObject().SetActive(false); // inactive: ignored
    Spawn("Broke", {0, 0, 1}, &placed.GetTransform());
    Spawn("Broke", {0, 0, 2}, &placed.GetTransform());

    auto& counterObject = CreateObject("Counter");
    // The counter counts when it is activated, so it stays inactive until both parents are set.
    // The Counted flag before and after shows the moment.
    counterObject.SetActive(false);
    auto* counter = counterObject.AddComponent<Brakka::EnemyCounter>();
    counter->_spawnersParent = &spawners;
    counter->_enemiesParent = &placed;
    EXPECT_FALSE(counter->Counted);
    counterObject.SetActive(true);
    EXPECT_TRUE(counter->Counted);
    // 5 entries from the plain list, 3 from the looping one and 2 placed enemies make 10.
    EXPECT_EQ(counter->EnemyCount(), 10);
    EXPECT_TRUE(counter->HasBoss);
    EXPECT_EQ(counter->BossIcon, boss->_bossIcon);
}

} // namespace
