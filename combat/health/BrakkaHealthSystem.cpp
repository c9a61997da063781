/*
 * Keeps a fighter's health and decides on death and regeneration. Initialize must run first, since
 * a new system starts out not alive and TakeDamage ignores it. Damage and healing both go through
 * SetHealth, where the clamp and god mode apply. A hit that is survived restarts the regeneration
 * coroutine if the config asks for it, and death stops it.
 */
#include "combat/health/BrakkaHealthSystem.h"

#include "platform/core/MathTypes.h"
#include "platform/core/Time.h"

namespace Brakka::HealthSystems {

void BrakkaHealthSystem::Describe(Platform::Fields<BrakkaHealthSystem>& f) {
    f.Add("OnHealthChanged", &BrakkaHealthSystem::OnHealthChanged)
        .Add("_god", &BrakkaHealthSystem::_god)
        .Add("_maxHealth", &BrakkaHealthSystem::_maxHealth)
        .Add("_onDamage", &BrakkaHealthSystem::_onDamage)
        .Add("_onHeal", &BrakkaHealthSystem::_onHeal)
        .Add("_onDeath", &BrakkaHealthSystem::_onDeath);
    f.Method("Heal", &BrakkaHealthSystem::Heal)
        .Method("SetHealth", &BrakkaHealthSystem::SetHealth)
        .Method("SetGod", &BrakkaHealthSystem::SetGod)
        .Method("SetCanBeDamaged", &BrakkaHealthSystem::SetCanBeDamaged)
        .Method("TryRestartRegeneration", &BrakkaHealthSystem::TryRestartRegeneration);
}

void BrakkaHealthSystem::Initialize(const HealthConfig& config) {
    StopRegeneration();
    _config = config;
    _maxHealth = config.TotalHealth();
    _health = _maxHealth;
    _isAlive = true;
    _isInitialized = true;
    OnHealthChanged.Invoke(_health);
}

void BrakkaHealthSystem::TakeDamage(IDamaging* damageCauser) {
    if (!damageCauser) return;
    const float damage = damageCauser->Damage();
    if (!_isAlive || !_canBeDamaged) return;

    // Kept for the death check, because SetHealth clamps and listeners may change health: 10
    // health and 25 damage store 0, while the check sees -15.
    const float before = _health;
    SetHealth(before - damage);
    const DamageArgs args(damageCauser, this);
    // Damage listeners run before the death check, so on a fatal hit they still find IsAlive true.
    _onDamage.Invoke(args);
    OnDamageApplied.Raise(args);

    // The unclamped difference decides, so a hit that takes health exactly to 0 kills.
    if (before - damage <= 0 && !_god) {
        _isAlive = false;
        StopRegeneration(); // the dead do not heal
        _onDeath.Invoke();
        OnDeath.Raise(args);
    } else if (_config.Regenerating) {
        TryRestartRegeneration();
    }
}

void BrakkaHealthSystem::SetHealth(float newHealth) {
    if (_god) return;
    _health = Platform::Math::Clamp(newHealth, 0.0f, _maxHealth);
    OnHealthChanged.Invoke(_health);
}

void BrakkaHealthSystem::Heal(float amount) {
    SetHealth(_health + amount);
    _onHeal.Invoke();
}

void BrakkaHealthSystem::TryRestartRegeneration() {
    // Stopping the old routine makes each new hit start the delay over and keeps two routines from
    // healing at once.
    StopRegeneration();
    _regenerateRoutine = StartRoutine(Regenerate());
}

void BrakkaHealthSystem::StopRegeneration() {
    if (!_regenerateRoutine.IsDone()) StopRoutine(_regenerateRoutine);
    _regenerateRoutine = {};
}

Platform::Routine BrakkaHealthSystem::Regenerate() {
    co_await Platform::Wait::Seconds(_config.RegenerationDelay);
    // Read after the delay, so the climb begins from the health held at that moment.
    const float start = _health;
    // A zero (or negative) duration would never advance: heal in one step instead.
    if (_config.RegenerationTime <= 0) {
        Heal(_maxHealth - _health);
        co_return;
    }
    float t = 0;
    while (t <= 1) {
        // Heal takes an amount, so the gap to the interpolated target is passed: from 40 towards
        // 100 at t 0.5 the target is 70, and a fighter at 65 gets 5.
        Heal(Platform::Math::Lerp(start, _maxHealth, t) - _health);
        co_await Platform::Wait::NextFrame();
        t += Platform::Time::DeltaTime() / _config.RegenerationTime;
    }
}

} // namespace Brakka::HealthSystems
