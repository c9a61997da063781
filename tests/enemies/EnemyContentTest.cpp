/*
 * Checks enemy content on both ways into a config: read from an asset by name, or constructed in
 * code with its defaults. Assets come from the content directory that the fixture passes to the
 * engine. The first test compares loaded and default values field by field; the second loads two
 * broken assets and reads the text of the error that stops the load.
 */
#include "enemies/EnemyConfig.h"
#include "enemies/EnemySpawnConfig.h"
#include "platform/core/ContentError.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

class EnemyContentTest : public Brakka::Testing::EnemyTest {};

TEST_F(EnemyContentTest, AssetsReadTheirFieldsAndNewOnesHaveTheDefaults) {
    auto grunt = Platform::Resources::Load<Brakka::EnemyConfig>("GruntConfig");
    ASSERT_NE(grunt, nullptr);
    EXPECT_EQ(grunt->PunchDelayRange(), Platform::Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(grunt->HealthConfig().MaxHealth, 40);

    const Brakka::EnemyConfig fresh;
    EXPECT_EQ(fresh.PunchDelayRange(), Platform::Vector2(0, 0));
    EXPECT_FLOAT_EQ(fresh.FirstPunchDelay(), 0.3f);
    EXPECT_FLOAT_EQ(fresh.TakeDamageRestoreTime(), 1);
    EXPECT_FLOAT_EQ(fresh.TargetDistance(), 0.75f);
    EXPECT_FLOAT_EQ(fresh.MovementDelay(), 1);
    EXPECT_EQ(fresh.MoneyDropCount(), 1);
    const Brakka::EnemySpawnConfig list;
    EXPECT_FLOAT_EQ(list.StartSpawnDelay(), 1);
    EXPECT_EQ(list.MaxEnemies(), 4);
    EXPECT_FLOAT_EQ(list.SpawnDelay(), 1);
    EXPECT_FALSE(list.HasBoss());
    EXPECT_EQ(list.SpawnCount(), 0);

    auto spawns = Platform::Resources::Load<Brakka::EnemySpawnConfig>("Stage1Spawns");
    // Fatal on purpose: the checks below read entry 1, which exists only if the list holds at
    // least two.
    ASSERT_EQ(spawns->SpawnCount(), 2);
    EXPECT_EQ(spawns->Sequence()[1].Side(), Brakka::SpawnSide::Left);
    EXPECT_FLOAT_EQ(spawns->Sequence()[1].AdditionalDelay(), 0.2f);
    EXPECT_EQ(spawns->Sequence()[1].Unit(), Platform::Resources::LoadTemplate("Thug"));
}

TEST_F(EnemyContentTest, BadValuesNameTheFileAndTheField) {
    struct Case {
        const char* asset;
        const char* field;
    };
    for (const Case c : {Case{"BadSpawns", "_sequence[0]._side"}, Case{"BadEnemy", "_moneyDropCount"}}) {
        SCOPED_TRACE(c.asset);
        try {
            // Asking for the base Asset type lets one call load either kind of config. The load
            // has to throw; if it returns, ADD_FAILURE records that without ending the loop, so
            // the second asset is still tried. An exception of another type is not caught here.
            Platform::Resources::LoadAsset(typeid(Platform::Asset), c.asset);
            ADD_FAILURE() << "no error";
        } catch (const Platform::ContentError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.asset), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

} // namespace
