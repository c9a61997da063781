/*
 * Ties one health system's damage event to one motion solver, with both references set as content
 * fields.
 */
#pragma once

#include "combat/health/BrakkaHealthSystem.h"
#include "fighters/MotionSolver.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/LoadContext.h"

namespace Brakka {

// Turns a hit fighter toward its attacker.
class RotateToDamageCauser : public Platform::Component {
public:
    void OnDamage(const HealthSystems::DamageArgs& args);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<RotateToDamageCauser>& f);
    static void Validate(RotateToDamageCauser& c, Platform::LoadContext& ctx);

    Platform::Ref<HealthSystems::BrakkaHealthSystem> _healthSystem;
    Platform::Ref<MotionSolver> _motionSolver;

private:
    // The system that Awake subscribed to; it stays null when _healthSystem was unset, and
    // OnDestroy then has nothing to undo.
    Platform::Ref<HealthSystems::BrakkaHealthSystem> _subscribed;
};

} // namespace Brakka
