#pragma once

#include "flow/BrakkaLevel.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"

#include <vector>

namespace Brakka {

class BrakkaLevel;
class LevelStage;
class MoneyObject;

// Collects the money dropped in the running stage and credits it when the stage completes; then
// the coins fly to the money counter. Money of a stage that never completes is never credited.
class LevelStageMoneyHolder : public Platform::Component {
public:
    static void AddMoney(MoneyObject& money);
    static void ApplyMoneyAfterStage(LevelStage* stage);
    static void ClearMoney();
    // The money dropped since the last completed stage, in drop order.
    static const std::vector<Platform::Ref<MoneyObject>>& MoneyToAdd();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<LevelStageMoneyHolder>& f) {
        f.Add("_brakkaLevel", &LevelStageMoneyHolder::_brakkaLevel);
    }

    Platform::Ref<BrakkaLevel> _brakkaLevel;

private:
    Platform::Routine SubscribeWhenLevelIsReady();

    std::vector<Platform::Ref<LevelStage>> _subscribed;
};

} // namespace Brakka
