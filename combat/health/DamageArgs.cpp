/*
 * Holds the two members that turn a BrakkaHealthSystem pointer into a stored reference, here where
 * its full type is included.
 */
#include "combat/health/DamageArgs.h"

#include "combat/health/BrakkaHealthSystem.h"

namespace Brakka::HealthSystems {

DamageArgs::DamageArgs(IDamaging* damageCauser, BrakkaHealthSystem* damaged)
    : _damageCauser(damageCauser), _damaged(damaged) {}

void DamageArgs::SetDamaged(BrakkaHealthSystem* damaged) {
    _damaged = damaged;
}

} // namespace Brakka::HealthSystems
