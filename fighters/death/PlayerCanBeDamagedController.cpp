/*
 * Sets whether the player can take damage when a given stage starts. Awake subscribes to the
 * stage, and the handler goes from the started stage through its level config to the player's
 * health system.
 */
#include "fighters/death/PlayerCanBeDamagedController.h"

#include "combat/health/BrakkaHealthSystem.h"
#include "flow/LevelConfig.h"
#include "flow/LevelStage.h"
#include "platform/core/GameObject.h"

namespace Brakka {

void PlayerCanBeDamagedController::Describe(Platform::Fields<PlayerCanBeDamagedController>& f) {
    f.Add("_stage", &PlayerCanBeDamagedController::_stage)
        .Add("_canBeDamaged", &PlayerCanBeDamagedController::_canBeDamaged)
        .Add("_executeOnEnable", &PlayerCanBeDamagedController::_executeOnEnable);
    f.Method("SetCanBeDamaged", &PlayerCanBeDamagedController::SetCanBeDamaged);
}

// _executeOnEnable counts at this moment; changing it afterwards neither adds nor removes the
// subscription.
void PlayerCanBeDamagedController::Awake() {
    // The subscription is never dropped; a switch destroyed before its stage is skipped.
    if (_executeOnEnable && _stage) {
        _stage->OnStageStarted.Subscribe(
            this, [self = Platform::Ref<PlayerCanBeDamagedController>(this)](LevelStage* stage) {
                if (PlayerCanBeDamagedController* controller = self.Get())
                    controller->TurnPlayerCanBeDamaged(stage);
            });
    }
}

void PlayerCanBeDamagedController::TurnPlayerCanBeDamaged(LevelStage* stage) {
    const LevelConfig* config = stage ? stage->GetLevelConfig() : nullptr;
    // If the config, the player or the health system is missing, or the player unit is not a
    // component, nothing is changed.
    auto* player = config ? dynamic_cast<Platform::Component*>(config->PlayerUnit()) : nullptr;
    auto* health =
        player ? player->GetGameObject().GetComponentInChildren<HealthSystems::BrakkaHealthSystem>(true)
               : nullptr;
    if (health) health->SetCanBeDamaged(_canBeDamaged);
}

} // namespace Brakka
