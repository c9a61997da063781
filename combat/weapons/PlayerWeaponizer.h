#pragma once

#include "combat/weapons/UnitWeaponizer.h"
#include "flow/BrakkaLevel.h"
#include "flow/ILevelDependent.h"
#include "flow/LevelConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

// Arms the level's player with the level's weapon once the level hands out its configuration
// (the player lives in the game scene, which the level only reaches then).
class PlayerWeaponizer : public Platform::Component, public ILevelDependent {
public:
    LevelConfig* GetLevelConfig() const override { return _levelConfig.Get(); }
    void SetLevelConfig(LevelConfig* config) override { _levelConfig = config; }
    void Initialized() override;

    static void Describe(Platform::Fields<PlayerWeaponizer>& f) {
        f.Add("_level", &PlayerWeaponizer::_level).Add("_unitWeaponizer", &PlayerWeaponizer::_unitWeaponizer);
    }

    Platform::Ref<BrakkaLevel> _level;
    Platform::Ref<UnitWeaponizer> _unitWeaponizer;

private:
    Platform::Ref<LevelConfig> _levelConfig;
};

} // namespace Brakka
