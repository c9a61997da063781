/*
 * Checks that enemies get stronger after listed numbers of won levels, and that they take the
 * stronger values on when they start. The first two tests put a won-level count in the save,
 * activate a system that reacts to it, then drop the loaded record so that the assertions see what
 * reached the file. The last test sets the coefficients directly and follows them into the config
 * that enemies of one kind share.
 */
#include "enemies/EnemyTakeUpgradeComponent.h"
#include "enemies/EnemyUpgradeSystem.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

using Brakka::EnemyUpgradeSystem;
using Brakka::GameSaver;

class EnemyUpgradeTest : public Brakka::Testing::EnemyTest {
protected:
    // A system as a level scene would create it, with the given number of won levels saved.
    void CreateSystem(int wonLevels, std::vector<int> upgradeAfter) {
        GameSaver::Save().LevelInfo.PassThrough = wonLevels;
        auto& object = CreateObject("Upgrades");
        // Kept inactive until the fields are filled, so that the component starts with these
        // values and not with those it had inside AddComponent.
        object.SetActive(false);
        auto* system = object.AddComponent<EnemyUpgradeSystem>();
        system->_increaseDamageCoef = 0.25f;
        system->_increaseHealthCoef = 0.5f;
        system->_upgradeEnemiesAfterLevels = std::move(upgradeAfter);
        object.SetActive(true);
    }
    // What a fresh start of the program reads back from the file.
    Brakka::EnemyUpgrade Saved() {
        // Drops the record held in memory; otherwise Save() could hand it back and hide a missing
        // write to the file.
        GameSaver::ForgetLoadedRecord();
        return GameSaver::Save().EnemyUpgrade;
    }
};

TEST_F(EnemyUpgradeTest, CoefficientsGrowOnceAtEachListedNumberOfWonLevels) {
    struct Step {
        int wonLevels;
        float damage;
        float health;
        int last;
    };
    // The save carries over from row to row, so their order matters. At 3 won levels damage
    // becomes 1 + 0.25 and health 0 + 0.5; at 6 the same amounts are added again, giving 1.5 and
    // 1.0.
    const std::vector<Step> steps = {
        {0, 1, 0, 0},        {1, 1, 0, 0},       {3, 1.25f, 0.5f, 3}, {3, 1.25f, 0.5f, 3}, // a retry
        {4, 1.25f, 0.5f, 3}, {6, 1.5f, 1.0f, 6}, {7, 1.5f, 1.0f, 6},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.wonLevels);
        CreateSystem(step.wonLevels, {3, 6});
        const Brakka::EnemyUpgrade saved = Saved();
        EXPECT_FLOAT_EQ(saved.DamageCoef, step.damage);
        EXPECT_FLOAT_EQ(saved.HealthCoef, step.health);
        EXPECT_EQ(saved.LastUpgradedLevel, step.last);
        EXPECT_FLOAT_EQ(EnemyUpgradeSystem::CurrentDamageCoef(), step.damage);
        EXPECT_FLOAT_EQ(EnemyUpgradeSystem::CurrentHealthCoef(), step.health);
    }
}

TEST_F(EnemyUpgradeTest, NoUpgradeAtNoWonLevelsEvenWhenListed) {
    CreateSystem(0, {0, 2});
    // Still the starting state: damage 1, with health and the last upgraded level at 0.
    EXPECT_EQ(Saved(), Brakka::EnemyUpgrade(0, 1, 0));
}

TEST_F(EnemyUpgradeTest, EnemiesApplyTheCoefficientsToTheirSharedConfigWhenTheyStart) {
    EnemyUpgradeSystem::SetCurrentDamageCoef(1.75f);
    EnemyUpgradeSystem::SetCurrentHealthCoef(0.5f);
    auto& strong = Spawn("Grunt");
    auto* take = strong.AddComponent<Brakka::EnemyTakeUpgradeComponent>();
    // Set before the frame below, in which the component starts and reaches the config through
    // this unit.
    take->_unit = strong.GetComponent<Brakka::Unit>();
    StepFrames(1);
    Brakka::UnitConfig* config = strong.GetComponent<Brakka::Unit>()->UnitConfig();
    EXPECT_FLOAT_EQ(config->DamageCoefficient(), 1.75f);
    EXPECT_FLOAT_EQ(config->HealthConfig().ExtraHealth, 20);
    EXPECT_FLOAT_EQ(HealthOf(strong).Health(), 60); // 40 and half of it again

    // A later enemy of the same kind that takes no upgrade resets the kind for everyone.
    auto& plain = Spawn("Grunt");
    auto* refuse = plain.AddComponent<Brakka::EnemyTakeUpgradeComponent>();
    refuse->_unit = plain.GetComponent<Brakka::Unit>();
    refuse->_takeUpgrade = false;
    StepFrames(1);
    EXPECT_EQ(plain.GetComponent<Brakka::Unit>()->UnitConfig(), config);
    EXPECT_FLOAT_EQ(config->DamageCoefficient(), 1);
    EXPECT_FLOAT_EQ(config->HealthConfig().ExtraHealth, 0);
    EXPECT_FLOAT_EQ(HealthOf(plain).Health(), 40);
    EXPECT_FLOAT_EQ(HealthOf(strong).Health(), 60); // already started
}

} // namespace
