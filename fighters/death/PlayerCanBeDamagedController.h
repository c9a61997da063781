#pragma once

#include "flow/LevelStage.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

// Switches whether the player can be hurt when a stage starts.
class PlayerCanBeDamagedController : public Platform::Component {
public:
    bool CanBeDamaged() const { return _canBeDamaged; }
    void SetCanBeDamaged(bool canBeDamaged) { _canBeDamaged = canBeDamaged; }
    void TurnPlayerCanBeDamaged(LevelStage* stage);

    void Awake() override;
    static void Describe(Platform::Fields<PlayerCanBeDamagedController>& f);

    Platform::Ref<LevelStage> _stage;
    bool _canBeDamaged = true;
    bool _executeOnEnable = false;
};

} // namespace Brakka
