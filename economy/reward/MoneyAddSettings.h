#pragma once

#include "economy/LevelMoneySettings.h"
#include "economy/reward/AddMoneyState.h"
#include "flow/LevelManager.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Brakka {

// The reward every finished level pays on its finish screen: the plain amount of a won level,
// the amount a rewarded video pays, and the consolation of a lost level. Worked out when a level
// has loaded; credited by the screens' buttons, or when the play ends if no button did.
class MoneyAddSettings : public Platform::Component {
public:
    static int MoneyToAdd;
    static int MoneyToAddByRV;
    static int MoneyToaddByLose;

    void UpdateMoneyToAddCount(BrakkaLevel* level);
    void SetMultiplier(int multiplier);
    void AddMoney(AddMoneyState addMoneyState);
    void AddMoneyByDefault() { AddMoney(AddMoneyState::Default); }
    void AddMoneyByRV() { AddMoney(AddMoneyState::RvCoefficient); }
    void AddMoneyByLose() { AddMoney(AddMoneyState::LoseCoefficient); }
    bool Added() const { return _added; }

    // An amount times a coefficient, in single precision and cut toward zero.
    static int Scaled(int amount, float coefficient);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<MoneyAddSettings>& f);

    Platform::Ref<LevelManager> _levelManager;
    float _rvCoefficient = 0;
    float _loseCoefficient = 0;
    std::vector<LevelMoneySettings> _addMoneyAfterLevelPassed;
    std::vector<LevelMoneySettings> _addMoneyAfterBonusLevelPassed;
    // Designer references to the level lists; nothing reads them.
    std::shared_ptr<Platform::Asset> _levelContainer;
    std::shared_ptr<Platform::Asset> _bonusLevelContainer;
    Platform::WiredEvent<int> OnAddedMoney;

private:
    int RewardOf(const std::vector<LevelMoneySettings>& list, int index, const char* listName) const;

    static float _rvCoef;
    static float _loseCoef;
    bool _added = false;
    Platform::Ref<LevelManager> _subscribed;
};

} // namespace Brakka
