/*
 * Holds dropped money in a list shared by all holders until a stage completes, then credits it and
 * passes its coins to the mover. Start launches a routine that waits for the level and subscribes
 * to its stages; OnDestroy undoes those subscriptions.
 */
#include "economy/LevelStageMoneyHolder.h"

#include "economy/Currency.h"
#include "economy/MoneyObject.h"
#include "economy/MoneyParticlesMover.h"
#include "flow/BrakkaLevel.h"
#include "flow/LevelStage.h"

namespace Brakka {

namespace {
std::vector<Platform::Ref<MoneyObject>>& Dropped() {
    static std::vector<Platform::Ref<MoneyObject>> money;
    return money;
}
} // namespace

const std::vector<Platform::Ref<MoneyObject>>& LevelStageMoneyHolder::MoneyToAdd() {
    return Dropped();
}

void LevelStageMoneyHolder::AddMoney(MoneyObject& money) {
    // An object already held is not added again, or its value would be credited twice.
    for (const auto& held : Dropped()) {
        if (held.Get() == &money) return;
    }
    Dropped().emplace_back(&money);
}

void LevelStageMoneyHolder::ApplyMoneyAfterStage(LevelStage*) {
    for (const auto& money : Dropped()) {
        // Destroyed objects are skipped: values 5 and 7 with a destroyed one between them add 12.
        // Crediting comes before ClearMoney, which empties the list.
        if (money) Currency::AddMoney(money->Value());
    }
    ClearMoney();
}

void LevelStageMoneyHolder::ClearMoney() {
    std::vector<Platform::Ref<MoneyObject>> flying;
    // The swap leaves the shared list empty, so the next stage starts from nothing. Without a
    // mover the list is still emptied, but no coins fly.
    flying.swap(Dropped());
    MoneyParticlesMover* mover = MoneyParticlesMover::Instance();
    for (const auto& money : flying) {
        Platform::ParticleSystem* particles = money ? money->Particles() : nullptr;
        if (mover && particles) mover->AddParticles(*particles);
    }
}

void LevelStageMoneyHolder::Awake() {
    // Whatever an earlier level left behind was never earned.
    Dropped().clear();
}

void LevelStageMoneyHolder::Start() {
    StartRoutine(SubscribeWhenLevelIsReady());
}

Platform::Routine LevelStageMoneyHolder::SubscribeWhenLevelIsReady() {
    Platform::Ref<BrakkaLevel> level = _brakkaLevel;
    // Built outside the co_await expression, as everywhere in routines with lambdas.
    Platform::Wait ready = Platform::Wait::Until([level] { return !level || level->IsInitialized; });
    co_await ready;
    // The wait also ends when the level is destroyed.
    if (!level) co_return;
    for (const auto& stage : level->Stages) {
        if (!stage) continue;
        stage->OnStageCompleted.Subscribe(this, [](LevelStage* s) { ApplyMoneyAfterStage(s); });
        // Remembered so that OnDestroy visits exactly the stages subscribed to.
        _subscribed.push_back(stage);
    }
}

void LevelStageMoneyHolder::OnDestroy() {
    for (const auto& stage : _subscribed) {
        if (stage) stage->OnStageCompleted.Unsubscribe(this);
    }
    _subscribed.clear();
}

} // namespace Brakka
