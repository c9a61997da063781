#pragma once

#include "economy/MoneyParticlesType.h"

#include "combat/health/DamageArgs.h"
#include "fighters/Unit.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

class Unit;
namespace HealthSystems {
class BrakkaHealthSystem;
}

// Drops the enemy's money at its body when it dies: one money object worth the kind's drop count.
class MoneyDropper : public Platform::Component {
public:
    void DropMoney(const HealthSystems::DamageArgs& args);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<MoneyDropper>& f) {
        f.Add("_unit", &MoneyDropper::_unit).Add("_dropType", &MoneyDropper::_dropType);
    }

    Platform::Ref<Unit> _unit;
    MoneyParticlesType _dropType = MoneyParticlesType::Money;

private:
    Platform::Ref<HealthSystems::BrakkaHealthSystem> _subscribed;
};

} // namespace Brakka
