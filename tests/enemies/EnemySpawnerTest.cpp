/*
 * Runs the spawner through game time and checks when, where and how often enemies appear. The
 * fixture shares one list with the spawner and fills in its entries; Start then initialises the
 * level and begins spawning. Each enemy registered with the manager leaves a time and a reference,
 * and the end of the list leaves a finish time. For an entry the spawner waits for room on the
 * stage, then sits out the delays, then spawns, and it does not look at the room again. Tests
 * compare gaps between recorded times, with some slack for frames.
 */
#include "enemies/EnemySpawner.h"
#include "enemies/EnemyConfig.h"
#include "fighters/bounds/ScreenToWorldBounds.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

using Brakka::EnemySpawnConfig;
using Brakka::EnemySpawner;
using Brakka::SpawnSide;

// A spawner in a level built in code, with a clock of every creation and of the end of the list.
class EnemySpawnerTest : public Brakka::Testing::EnemyTest {
protected:
    EnemySpawnerTest() {
        BuildLevel();
        spawnConfig = std::make_shared<EnemySpawnConfig>();
        // The values most tests reckon with: 1 second before the first entry, 0.5 between entries,
        // and room for 4. The list is shared by pointer, so a test can change it after the spawner
        // has received it.
        spawnConfig->_startSpawnDelay = 1;
        spawnConfig->_spawnDelay = 0.5f;
        spawnConfig->_maxEnemies = 4;
        auto& spawnerObject = CreateObject("Spawner", &levelObject->GetTransform());
        spawner = spawnerObject.AddComponent<EnemySpawner>();
        spawner->_config = spawnConfig;
        // Listens to the manager, not the spawner, so an enemy that a test registers by hand is
        // recorded here too.
        manager->OnEnemyAdded.AddListener([this](Brakka::HealthSystems::BrakkaHealthSystem* h) {
            spawnTimes.push_back(Now());
            spawned.emplace_back(&h->GetGameObject());
        });
        spawner->OnSpawnFinished().Subscribe(this, [this] { finishTimes.push_back(Now()); });
    }
    // The bounds are static and may point at objects of this test's world, so they are cleared
    // before a later test can read them.
    ~EnemySpawnerTest() override {
        Brakka::ScreenToWorldBounds::SetLeftBound(nullptr);
        Brakka::ScreenToWorldBounds::SetRightBound(nullptr);
    }
    static float Now() { return static_cast<float>(Platform::Time::GameTime()); }
    // Appends one entry per delay, so repeated calls extend the list. The entries all use the same
    // fighter template and side.
    void AddEntries(std::vector<float> additionalDelays, SpawnSide side = SpawnSide::Right) {
        for (float delay : additionalDelays) {
            EnemySpawnConfig::Settings entry;
            entry._side = side;
            entry._additionalDelay = delay;
            entry._unit = Platform::Resources::LoadTemplate("Broke");
            spawnConfig->_sequence.push_back(entry);
        }
    }
    // The level must be initialised first, because that gives the manager its config. The returned
    // time is the zero from which the start delay is measured.
    float Start() {
        InitializeLevel();
        spawner->StartSpawn();
        return Now();
    }

    std::shared_ptr<EnemySpawnConfig> spawnConfig;
    EnemySpawner* spawner = nullptr;
    std::vector<float> spawnTimes;
    std::vector<float> finishTimes;
    std::vector<Platform::Ref<Platform::GameObject>> spawned;
};

// Waits end on the first frame at or past their time.
constexpr float kSlack = 1.5f / 60.0f;

TEST_F(EnemySpawnerTest, EntriesFollowTheStartDelayTheSpawnDelayAndTheirOwnDelays) {
    AddEntries({0, 0.25f, 0});
    const float t0 = Start();
    StepSeconds(4);
    ASSERT_EQ(spawnTimes.size(), 3u);
    EXPECT_NEAR(spawnTimes[0] - t0, 1.0f, kSlack);
    // Expected times are 1.0, 1.75 and 2.25 after the start. A gap between two spawns has a
    // rounded frame at either end, hence twice the slack.
    EXPECT_NEAR(spawnTimes[1] - spawnTimes[0], 0.5f + 0.25f, 2 * kSlack);
    EXPECT_NEAR(spawnTimes[2] - spawnTimes[1], 0.5f, 2 * kSlack);
    // The last entry is followed at once by the end, without the spawn delay.
    ASSERT_EQ(finishTimes.size(), 1u);
    EXPECT_EQ(finishTimes[0], spawnTimes[2]);
    EXPECT_EQ(manager->EnemiesOnStageCount(), 3);
    // The index has moved past the last entry, whose own index is 2.
    EXPECT_EQ(spawner->CurrentIndex(), 3);
}

TEST_F(EnemySpawnerTest, AnEmptyListEndsAfterTheStartDelay) {
    const float t0 = Start();
    StepSeconds(2);
    EXPECT_TRUE(spawnTimes.empty());
    // With nothing to spawn the end is still reported, once, and after the full start delay rather
    // than at once.
    ASSERT_EQ(finishTimes.size(), 1u);
    EXPECT_NEAR(finishTimes[0] - t0, 1.0f, kSlack);
}

TEST_F(EnemySpawnerTest, RoomIsTestedBeforeTheDelaysOnly) {
    spawnConfig->_maxEnemies = 1;
    AddEntries({0, 0.25f});
    Start();
    StepSeconds(3);
    ASSERT_EQ(spawnTimes.size(), 1u); // the stage is full
    EXPECT_TRUE(finishTimes.empty());

    StepFrames(1); // the first enemy has started and has health
    Kill(*spawned[0]);
    // Room appears now, and the spawner starts waiting for 0.5 + 0.25 = 0.75 seconds. The stranger
    // registers about 0.2 seconds in, well before that wait is over.
    const float freed = Now();
    // Someone else fills the stage during the delays: the spawner does not look again.
    StepSeconds(0.2f);
    auto& other = Spawn("Broke", {0, 0, 1}, &enemiesObject->GetTransform());
    StepFrames(1);
    manager->RegisterEnemyOnStage(*other.GetComponent<Brakka::Unit>());
    StepSeconds(1);
    ASSERT_EQ(spawnTimes.size(), 3u); // the stranger, then the second entry
    EXPECT_NEAR(spawnTimes[2] - freed, 0.5f + 0.25f, 2 * kSlack);
    // The stranger already fills the cap of 1, yet the second entry still arrives because its test
    // for room came before the delays.
    EXPECT_EQ(manager->EnemiesOnStageCount(), 2); // past the cap
    EXPECT_EQ(finishTimes.size(), 1u);
}

TEST_F(EnemySpawnerTest, AnInfiniteListStartsOverAndNeverEnds) {
    spawner->_infinite = true;
    spawnConfig->_maxEnemies = 2;
    AddEntries({0.1f});
    Start();
    StepSeconds(4);
    // One entry repeated: each round waits 0.5 + 0.1 = 0.6 seconds. After two enemies the cap of 2
    // holds the spawner until one is killed, and the third then arrives within the second stepped.
    ASSERT_EQ(spawnTimes.size(), 2u); // waits for room
    for (std::size_t i = 1; i < spawnTimes.size(); ++i)
        EXPECT_NEAR(spawnTimes[i] - spawnTimes[i - 1], 0.5f + 0.1f, 2 * kSlack);
    Kill(*spawned[0]);
    StepSeconds(1);
    EXPECT_EQ(spawnTimes.size(), 3u);
    EXPECT_TRUE(finishTimes.empty());
    // A list of one entry wraps from 0 back to 0, where a finite list would end at 1.
    EXPECT_EQ(spawner->CurrentIndex(), 0);
}

TEST_F(EnemySpawnerTest, StartingAgainRestartsTheListWithTheStartDelay) {
    AddEntries({0, 0});
    Start();
    StepSeconds(1.2f);
    ASSERT_EQ(spawnTimes.size(), 1u);
    // The first entry came at 1.0 and the second was due at 1.5. Starting again at 1.2 drops that
    // wait, so 0.9 seconds later there is still one spawn.
    spawner->StartSpawn();
    const float restart = Now();
    StepSeconds(0.9f);
    EXPECT_EQ(spawnTimes.size(), 1u);
    StepSeconds(2);
    ASSERT_EQ(spawnTimes.size(), 3u);
    EXPECT_NEAR(spawnTimes[1] - restart, 1.0f, kSlack);
    // One spawn from the first run and two from the second make three. The abandoned run reports
    // no end, so there is one finish.
    EXPECT_EQ(finishTimes.size(), 1u);
}

TEST_F(EnemySpawnerTest, SpawningOnStartBeginsWhenTheLevelInitialisesTheSpawner) {
    spawner->_spawnOnStart = true;
    AddEntries({0});
    // StartSpawn is not called here; initialising the level has to reach the spawner below it and
    // set it going. 1.5 seconds covers the start delay of 1.
    InitializeLevel();
    StepSeconds(1.5f);
    EXPECT_EQ(spawnTimes.size(), 1u);
}

TEST_F(EnemySpawnerTest, EnemiesEnterJustOutsideTheScreenBounds) {
    auto& left = CreateObject("Left");
    left.GetTransform().SetPosition({3, 2, -5});
    auto& right = CreateObject("Right");
    right.GetTransform().SetPosition({3, 2, 4});
    Brakka::ScreenToWorldBounds::SetLeftBound(&left);
    Brakka::ScreenToWorldBounds::SetRightBound(&right);
    EnemySpawnConfig::Settings entry;
    entry._side = SpawnSide::Left;
    // Only z is taken from the bound; its x of 3 and y of 2 do not carry over. The offset points
    // away from the screen: -5 - 2 = -7 with the spawner's initial offset, and 4 + 1.5 = 5.5 on
    // the right with the new one.
    EXPECT_EQ(spawner->GetSpawnPosition(entry), Platform::Vector3(0, 0, -7));
    entry._side = SpawnSide::Right;
    spawner->_spawnScreenOffset = 1.5f;
    EXPECT_EQ(spawner->GetSpawnPosition(entry), Platform::Vector3(0, 0, 5.5f));

    spawnConfig->_startSpawnDelay = 0;
    AddEntries({0}, SpawnSide::Left);
    Start();
    StepFrames(2);
    ASSERT_EQ(spawned.size(), 1u);
    // The same rule through a real spawn: -5 - 1.5 = -6.5, as the offset changed above still
    // applies.
    EXPECT_EQ(spawned[0]->GetTransform().GetPosition(), Platform::Vector3(0, 0, -6.5f));
    EXPECT_EQ(spawned[0]->GetTransform().GetParent(), &enemiesObject->GetTransform());
    spawner->Spawn(nullptr); // nothing to spawn
    EXPECT_EQ(spawned.size(), 1u);
}

TEST_F(EnemySpawnerTest, AnOverriddenListTakesEffectForWhatIsReadAfterwards) {
    AddEntries({0, 0, 0});
    Start();
    StepSeconds(1.2f);
    auto shorter = std::make_shared<EnemySpawnConfig>();
    shorter->_sequence = spawnConfig->_sequence;
    shorter->_sequence.resize(2);
    // Replaces the list while the spawner is between the first and second entries. It keeps its
    // place: the second entry still comes, and the end is then judged by the new length of 2, so
    // the old third entry is dropped.
    spawner->OverrideConfig(shorter);
    // The new list has the default spawn delay of 1 instead of 0.5; 2 seconds are enough with
    // either.
    StepSeconds(2);
    EXPECT_EQ(spawnTimes.size(), 2u);
    EXPECT_EQ(finishTimes.size(), 1u);
}

} // namespace

namespace {

TEST_F(EnemySpawnerTest, BadListsAreReportedAndSkipped) {
    spawnConfig->_startSpawnDelay = 0;
    AddEntries({0, 0, 0});
    spawnConfig->_sequence[0]._unit = nullptr;                                    // no template
    spawnConfig->_sequence[1]._unit = Platform::Resources::LoadTemplate("Money"); // not a fighter
    // A bad entry costs an error message, not the run: the spawner goes on to the next entry and
    // still reports the end once.
    Start();
    StepSeconds(2);
    EXPECT_EQ(spawnTimes.size(), 1u); // only the good entry
    EXPECT_EQ(finishTimes.size(), 1u);
    ASSERT_EQ(Log().Count(Platform::LogLevel::Error), 2);
    // Entries are read by position, so these two errors must be the first things in the log. A
    // missing template is named by its index, a template without a unit by its name.
    EXPECT_NE(Log().Entries()[0].message.find("entry 0"), std::string::npos);
    EXPECT_NE(Log().Entries()[1].message.find("Money"), std::string::npos);
    StepFrames(1);
    EXPECT_EQ(enemiesObject->GetTransform().ChildCount(), 1); // the copy without a unit is gone

    // A test spawn that is not a spawn list leaves the spawner's own.
    spawner->OverrideSpawnConfig(Platform::Resources::Load<Brakka::EnemyConfig>("GruntConfig"));
    EXPECT_EQ(spawner->Config(), spawnConfig.get());
    EXPECT_EQ(Log().Count(Platform::LogLevel::Error), 3);
    auto other = std::make_shared<EnemySpawnConfig>();
    spawner->OverrideSpawnConfig(other);
    EXPECT_EQ(spawner->Config(), other.get());
}

} // namespace
