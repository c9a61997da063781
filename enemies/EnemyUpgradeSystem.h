#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <vector>

namespace Brakka {

// Makes enemies stronger as levels are won: at each listed number of won levels both saved enemy
// coefficients grow by one step, once for that number.
class EnemyUpgradeSystem : public Platform::Component {
public:
    static float CurrentDamageCoef();
    static void SetCurrentDamageCoef(float value);
    static float CurrentHealthCoef();
    static void SetCurrentHealthCoef(float value);

    void IncreaseCoefficients();

    void Awake() override;

    static void Describe(Platform::Fields<EnemyUpgradeSystem>& f) {
        f.Add("_increaseDamageCoef", &EnemyUpgradeSystem::_increaseDamageCoef)
            .Add("_increaseHealthCoef", &EnemyUpgradeSystem::_increaseHealthCoef)
            .Add("_upgradeEnemiesAfterLevels", &EnemyUpgradeSystem::_upgradeEnemiesAfterLevels);
        f.Method("IncreaseCoefficients", &EnemyUpgradeSystem::IncreaseCoefficients);
    }

    float _increaseDamageCoef = 0;
    float _increaseHealthCoef = 0;
    std::vector<int> _upgradeEnemiesAfterLevels;

private:
    static int LastLevel();
    static void SetLastLevel(int level);
};

} // namespace Brakka
