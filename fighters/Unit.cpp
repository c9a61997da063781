/*
 * Start gives the fighter its health, while the level link and the initialised flag are set from
 * outside. Neither the link nor the health raises the flag, so code that needs the link waits on
 * the flag through WaitUntilInitialized.
 */
#include "fighters/Unit.h"

#include "combat/combos/ComboManager.h"
#include "combat/damage/AnimationDamage.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "fighters/MotionSolver.h"
#include "fighters/RootMotionMovement.h"
#include "fighters/UnitAim.h"
#include "fighters/UnitLimbs.h"
#include "flow/LevelConfig.h"
#include "presentation/healthbar/HealthIndicator.h"

namespace Brakka {

void Unit::Describe(Platform::Fields<Unit>& f) {
    f.Add("_unitConfig", &Unit::_unitConfig)
        .Add("_healthSystem", &Unit::_healthSystem)
        .Add("_motionSolver", &Unit::_motionSolver)
        .Add("_animDamage", &Unit::_animDamage)
        .Add("_rootMotionMovement", &Unit::_rootMotionMovement)
        .Add("_comboManager", &Unit::_comboManager)
        .Add("_aim", &Unit::_aim)
        .Add("_limbs", &Unit::_limbs)
        .Add("_healthBar", &Unit::_healthBar);
    f.Method("Initialized", &Unit::Initialized)
        .Method("InitializeHealthSystem", &Unit::InitializeHealthSystem);
}

void Unit::SetLevelConfig(Brakka::LevelConfig* config) {
    _levelConfig = config;
}

void Unit::Start() {
    InitializeHealthSystem();
}

// The conditional makes a copy in both cases, so Initialize gets the shared config's numbers as
// they stand at this call.
void Unit::InitializeHealthSystem() {
    auto* health = _healthSystem.Get();
    if (!health) return;
    // A fighter without a config still gets health: the default numbers.
    health->Initialize(_unitConfig ? _unitConfig->HealthConfig() : HealthSystems::HealthConfig{});
}

Platform::Wait Unit::WaitUntilInitialized() const {
    // The test can run after this unit is destroyed, so it holds a Ref instead of a bare this.
    // Callers must still check that the unit exists once the wait ends.
    Platform::Ref<const Unit> self(this);
    return Platform::Wait::Until([self] { return !self || self->IsInitialized(); });
}

} // namespace Brakka
