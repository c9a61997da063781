/*
 * Works out three reward amounts each time a level loads, then credits one of them to the
 * currency, after which _added blocks further payments from this component. The amounts are
 * static, so the multiplier wheel and the labels read them without a reference to this component,
 * and the wheel can replace the video amount until it is paid. Awake has to run before the level
 * loads, because it copies the coefficients and subscribes to the load event.
 */
#include "economy/reward/MoneyAddSettings.h"

#include "economy/Currency.h"
#include "flow/LevelSequencer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Brakka {

int MoneyAddSettings::MoneyToAdd = 0;
int MoneyAddSettings::MoneyToAddByRV = 0;
int MoneyAddSettings::MoneyToaddByLose = 0;
float MoneyAddSettings::_rvCoef = 0;
float MoneyAddSettings::_loseCoef = 0;

void MoneyAddSettings::Describe(Platform::Fields<MoneyAddSettings>& f) {
    f.Add("_levelManager", &MoneyAddSettings::_levelManager)
        .Add("_rvCoefficient", &MoneyAddSettings::_rvCoefficient)
        .Add("_loseCoefficient", &MoneyAddSettings::_loseCoefficient)
        .Add("_addMoneyAfterLevelPassed", &MoneyAddSettings::_addMoneyAfterLevelPassed)
        .Add("_addMoneyAfterBonusLevelPassed", &MoneyAddSettings::_addMoneyAfterBonusLevelPassed)
        .Add("_levelContainer", &MoneyAddSettings::_levelContainer)
        .Add("_bonusLevelContainer", &MoneyAddSettings::_bonusLevelContainer)
        .Add("OnAddedMoney", &MoneyAddSettings::OnAddedMoney);
    f.Method("SetMultiplier", &MoneyAddSettings::SetMultiplier)
        .Method("AddMoneyByDefault", &MoneyAddSettings::AddMoneyByDefault)
        .Method("AddMoneyByRV", &MoneyAddSettings::AddMoneyByRV)
        .Method("AddMoneyByLose", &MoneyAddSettings::AddMoneyByLose);
}

int MoneyAddSettings::Scaled(int amount, float coefficient) {
    // With an amount of 25 and a coefficient of 1.5 the product is 37.5, and the reward is 37.
    return static_cast<int>(coefficient * static_cast<float>(amount));
}

void MoneyAddSettings::Awake() {
    _rvCoef = _rvCoefficient;
    _loseCoef = _loseCoefficient;
    if (LevelManager* manager = _levelManager.Get()) {
        manager->OnLevelLoaded.Subscribe(this, [this](BrakkaLevel* level) { UpdateMoneyToAddCount(level); });
        // Remembers the manager actually subscribed to, so that OnDestroy unsubscribes from that
        // one even if _levelManager has changed since.
        _subscribed = manager;
    }
}

void MoneyAddSettings::OnDestroy() {
    LevelManager* manager = _subscribed.Get();
    if (manager) manager->OnLevelLoaded.Unsubscribe(this);
    // A play that ends without a reward button pressed (a bonus level chosen, a reload) still pays.
    const BrakkaLevel* level = manager ? manager->Level() : nullptr;
    // A level left unfinished pays nothing here.
    if (_added || !level || !level->IsFinished) return;
    AddMoney(level->HasPlayerWon ? AddMoneyState::Default : AddMoneyState::LoseCoefficient);
}

int MoneyAddSettings::RewardOf(const std::vector<LevelMoneySettings>& list, int index,
                               const char* listName) const {
    // With three entries, index 1 gives the second, while index 5 or a negative index logs an
    // error and gives the third; an empty list gives 0.
    if (index >= 0 && index < static_cast<int>(list.size()))
        return list[static_cast<std::size_t>(index)].MoneyToAdd;
    Platform::Log::Error("MoneyAddSettings on '" + GetGameObject().GetName() + "': " + listName +
                         " has no entry " + std::to_string(index) +
                         (list.empty() ? "; paying nothing" : "; paying the last entry"));
    return list.empty() ? 0 : list.back().MoneyToAdd;
}

void MoneyAddSettings::UpdateMoneyToAddCount(BrakkaLevel*) {
    LevelManager* manager = _levelManager.Get();
    // Bonus levels have their own list and their own index. Without a manager either branch falls
    // back to index 0.
    if (BonusLvlManager::BonusLvlActivated) {
        MoneyToAdd = RewardOf(_addMoneyAfterBonusLevelPassed, manager ? manager->CurrentBonusLevelIndex : 0,
                              "_addMoneyAfterBonusLevelPassed");
    } else {
        MoneyToAdd = RewardOf(_addMoneyAfterLevelPassed, manager ? manager->CurrentLevelIndex() : 0,
                              "_addMoneyAfterLevelPassed");
    }
    // Each load recomputes this amount, discarding a multiplier applied earlier.
    MoneyToAddByRV = Scaled(MoneyToAdd, _rvCoef);
    MoneyToaddByLose = Scaled(MoneyToAdd, _loseCoef);
}

void MoneyAddSettings::SetMultiplier(int multiplier) {
    // Starts from the plain amount, so repeated calls do not compound: with 50 to add, a
    // multiplier of 2 and then 3 leaves 150, not 300.
    MoneyToAddByRV = multiplier * MoneyToAdd;
}

void MoneyAddSettings::AddMoney(AddMoneyState addMoneyState) {
    // One reward per play: a second press before the pop-up has gone would pay again.
    if (_added) return;
    int amount = 0;
    switch (addMoneyState) {
    case AddMoneyState::Default:
        amount = MoneyToAdd;
        break;
    case AddMoneyState::RvCoefficient:
        amount = MoneyToAddByRV;
        break;
    case AddMoneyState::LoseCoefficient:
        amount = MoneyToaddByLose;
        break;
    default:
        // An unknown state leaves _added unset, so a later valid call can still pay.
        return;
    }
    Currency::AddMoney(amount);
    OnAddedMoney.Invoke(amount);
    _added = true;
}

} // namespace Brakka
