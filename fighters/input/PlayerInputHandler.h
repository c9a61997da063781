#pragma once

#include "combat/combos/ComboManager.h"
#include "fighters/UnitAim.h"
#include "fighters/dash/DashToEnemy.h"
#include "fighters/input/InputHandler.h"
#include "flow/seams/LevelPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"

namespace Brakka {

// On the player's fighter: turns each side pressed into an attack (aim at that side, dash if the
// target is far, punch). It is also the player as the level flow sees it (the level switches
// taps on and off through it), reaching the fighter's other components on the same object.
class PlayerInputHandler : public Platform::Component, public LevelPlayer {
public:
    // The attack entry point, for every broadcast press and for scene triggers.
    void InputDown(InputHandler::InputArea area);
    // The side-axis direction of a side: Right aims at +z, everything else at -z.
    static Platform::Vector3 AimDirection(InputHandler::InputArea area);

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }

    // LevelPlayer
    LevelConfig* GetLevelConfig() const override;
    void SetLevelConfig(LevelConfig* config) override;
    void Initialized() override;
    Platform::Transform& PlayerTransform() override { return GetTransform(); }
    bool IsIdling() const override;
    Platform::Event<>& OnDeath() override { return _onDeath; }
    void SetInputActive(bool active) override { _isActive = active; }
    bool IsInputActive() const override { return _isActive; }
    void SetStageBounds(Platform::Component* bounds, bool active) override;
    void MoveTo(const Platform::Vector3& position) override;
    void SetStartPosition() override;
    void SetIsInitialized(bool initialized) override;

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<PlayerInputHandler>& f);

    Platform::Ref<UnitAim> _aim;
    Platform::Ref<ComboManager> _comboManager;
    Platform::Ref<DashToEnemy> _dash;

private:
    Unit* OwnUnit() const;

    bool _isActive = true;
    Platform::Event<> _onDeath;
    Platform::Ref<HealthSystems::BrakkaHealthSystem> _deathSource;
    Platform::Ref<LevelConfig> _levelConfig;
};

} // namespace Brakka
