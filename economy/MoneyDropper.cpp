/*
 * Reacts to the unit's death by taking one object from the money buffer, placing it here, giving
 * it a value and a look, and handing it to LevelStageMoneyHolder. The balance is untouched until
 * the stage completes.
 */
#include "economy/MoneyDropper.h"

#include "combat/health/BrakkaHealthSystem.h"
#include "economy/DroppedMoneyBuffer.h"
#include "economy/LevelStageMoneyHolder.h"
#include "economy/MoneyObject.h"
#include "enemies/EnemyConfig.h"
#include "fighters/Unit.h"

namespace Brakka {

void MoneyDropper::Awake() {
    auto* health = _unit ? _unit->HealthSystem() : nullptr;
    if (!health) return;
    health->OnDeath.Subscribe(this, [this](const HealthSystems::DamageArgs& args) { DropMoney(args); });
    // OnDestroy unsubscribes through this reference and so does not depend on _unit still being
    // there.
    _subscribed = health;
}

void MoneyDropper::OnDestroy() {
    if (auto* health = _subscribed.Get()) health->OnDeath.Unsubscribe(this);
}

void MoneyDropper::DropMoney(const HealthSystems::DamageArgs&) {
    // A config that is not an EnemyConfig counts as 0, which drops nothing.
    auto* config = _unit ? dynamic_cast<EnemyConfig*>(_unit->UnitConfig()) : nullptr;
    const int count = config ? config->MoneyDropCount() : 0;
    if (count <= 0) return;
    DroppedMoneyBuffer* buffer = DroppedMoneyBuffer::Instance();
    Platform::GameObject* object = buffer ? buffer->GetFromBuffer() : nullptr;
    if (!object) return;
    object->GetTransform().SetPosition(GetTransform().GetPosition());
    auto* money = object->GetComponent<MoneyObject>();
    if (!money) return;
    // Pooled objects keep their last value and look, so both are set before the handover.
    money->SetValue(count);
    money->SetParticlesType(_dropType);
    LevelStageMoneyHolder::AddMoney(*money);
}

} // namespace Brakka
