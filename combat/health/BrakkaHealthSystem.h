#pragma once

#include "combat/health/DamageArgs.h"
#include "combat/health/HealthConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"

namespace Brakka::HealthSystems {

// The health of one fighter: takes hits from damage causers, reports every hit and the death,
// can be made invulnerable (god mode keeps health and life; CanBeDamaged false ignores hits
// altogether) and can regenerate some time after a hit.
class BrakkaHealthSystem : public Platform::Component {
public:
    Platform::Event<const DamageArgs&> OnDamageApplied;
    Platform::Event<const DamageArgs&> OnDeath;
    Platform::WiredEvent<float> OnHealthChanged;

    // Alive at full health (the config's total); refills and revives whatever the state before.
    // A regeneration still running from before is stopped: the fighter starts fresh.
    void Initialize(const HealthConfig& config);
    void TakeDamage(IDamaging* damageCauser);
    // Clamped into [0, MaxHealth]; reported even when unchanged. Does nothing in god mode.
    void SetHealth(float newHealth);
    void Heal(float amount);
    void TryRestartRegeneration();

    float Health() const { return _health; }
    float MaxHealth() const { return _maxHealth; }
    bool God() const { return _god; }
    void SetGod(bool god) { _god = god; }
    bool IsAlive() const { return _isAlive; }
    void SetIsAlive(bool alive) { _isAlive = alive; }
    bool CanBeDamaged() const { return _canBeDamaged; }
    void SetCanBeDamaged(bool canBeDamaged) { _canBeDamaged = canBeDamaged; }
    bool IsInitialized() const { return _isInitialized; }
    void SetIsInitialized(bool initialized) { _isInitialized = initialized; }
    bool IsRegenerating() const { return !_regenerateRoutine.IsDone(); }

    static void Describe(Platform::Fields<BrakkaHealthSystem>& f);

    bool _god = false;
    float _maxHealth = 100;
    DamageArgs::DamageEvent _onDamage;
    Platform::WiredEvent<> _onHeal;
    Platform::WiredEvent<> _onDeath;

private:
    Platform::Routine Regenerate();
    void StopRegeneration();

    Platform::RoutineHandle _regenerateRoutine;
    HealthConfig _config;
    float _health = 0;
    bool _isAlive = false;
    bool _canBeDamaged = true;
    bool _isInitialized = false;
};

} // namespace Brakka::HealthSystems
