#pragma once

#include "combat/health/IDamaging.h"
#include "platform/core/Object.h"
#include "platform/core/WiredEvent.h"

namespace Brakka::HealthSystems {

class BrakkaHealthSystem;

// One applied hit: who dealt it and whose health took it.
class DamageArgs {
public:
    // Scene-wired listeners of a hit.
    using DamageEvent = Platform::WiredEvent<const DamageArgs&>;

    // The causer must be an engine object (a component) for the reference to hold.
    DamageArgs(IDamaging* damageCauser, BrakkaHealthSystem* damaged);

    IDamaging* DamageCauser() const { return _damageCauser.Get(); }
    void SetDamageCauser(IDamaging* causer) { _damageCauser = causer; }
    BrakkaHealthSystem* Damaged() const { return _damaged.Get(); }
    void SetDamaged(BrakkaHealthSystem* damaged);

    // Read from the causer each time rather than stored: a listener that asks while the hit is
    // being delivered gets that hit's damage; 0 without a causer.
    float Damage() const {
        IDamaging* causer = _damageCauser.Get();
        return causer ? causer->Damage() : 0.0f;
    }

private:
    Platform::Ref<IDamaging> _damageCauser;
    Platform::Ref<BrakkaHealthSystem> _damaged;
};

} // namespace Brakka::HealthSystems
