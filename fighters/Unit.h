#pragma once

#include "fighters/UnitConfig.h"
#include "flow/ILevelDependent.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"

#include <memory>

namespace Brakka {

namespace HealthSystems {
class BrakkaHealthSystem;
}
class AnimationDamage;
class ComboManager;
class HealthIndicator;
class MotionSolver;
class RootMotionMovement;
class UnitAim;
class UnitLimbs;

// A fighter's hub: the references to its other components, its configuration, its link to the
// running level and the flag that other components wait for before they use that link.
class Unit : public Platform::Component, public ILevelDependent {
public:
    Brakka::UnitConfig* UnitConfig() const { return _unitConfig.get(); }
    HealthSystems::BrakkaHealthSystem* HealthSystem() const { return _healthSystem.Get(); }
    Brakka::MotionSolver* MotionSolver() const { return _motionSolver.Get(); }
    Brakka::AnimationDamage* AnimDamage() const { return _animDamage.Get(); }
    Brakka::RootMotionMovement* RootMotionMovement() const { return _rootMotionMovement.Get(); }
    Brakka::ComboManager* ComboManager() const { return _comboManager.Get(); }
    UnitAim* Aim() const { return _aim.Get(); }
    UnitLimbs* Limbs() const { return _limbs.Get(); }
    HealthIndicator* Healthbar() const { return _healthBar.Get(); }

    // Null until the level or the enemy manager hands it over.
    Brakka::LevelConfig* GetLevelConfig() const override { return _levelConfig.Get(); }
    void SetLevelConfig(Brakka::LevelConfig* config) override;
    void Initialized() override { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }
    void SetIsInitialized(bool initialized) { _isInitialized = initialized; }

    // Sets up health from the config's health numbers, when the fighter has a health system.
    void InitializeHealthSystem();
    // Ends as soon as the unit is initialised (tested once per frame), or is gone.
    Platform::Wait WaitUntilInitialized() const;

    void Start() override;
    static void Describe(Platform::Fields<Unit>& f);

    std::shared_ptr<Brakka::UnitConfig> _unitConfig;
    Platform::Ref<HealthSystems::BrakkaHealthSystem> _healthSystem;
    Platform::Ref<Brakka::MotionSolver> _motionSolver;
    // Declared here for the code that uses them; their content fields are registered in Describe
    // by the libraries that define the types (see docs/fighters.md).
    Platform::Ref<Brakka::AnimationDamage> _animDamage;
    Platform::Ref<Brakka::RootMotionMovement> _rootMotionMovement;
    Platform::Ref<Brakka::ComboManager> _comboManager;
    Platform::Ref<UnitAim> _aim;
    Platform::Ref<UnitLimbs> _limbs;
    Platform::Ref<HealthIndicator> _healthBar;

private:
    Platform::Ref<Brakka::LevelConfig> _levelConfig;
    bool _isInitialized = false;
};

} // namespace Brakka
