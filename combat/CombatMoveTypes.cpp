/*
 * Enters the hit, combo and wall flight types in the global type registry, each under a string
 * name, and queues a startup hook. Registration only stores the hook's address; the hook itself
 * later loads the combo catalogue and passes its size to the save's range checks. The catalogue's
 * own type is registered here too, before the hook is added.
 */
#include "combat/CombatMoveTypes.h"

#include "combat/combos/ComboDataList.h"
#include "combat/combos/ComboManager.h"
#include "combat/combos/ComboSequenceHandler.h"
#include "combat/combos/ComboSequencePlayer.h"
#include "combat/combos/PlayerComboOverrider.h"
#include "combat/damage/AnimationDamage.h"
#include "combat/damage/DamageHandler.h"
#include "combat/damage/DamageTriggerResizer.h"
#include "combat/flytowall/FlyToWallLoop.h"
#include "combat/flytowall/FlyToWallValuesOverrider.h"
#include "combat/stages/FirstLevelScenarioStage.h"
#include "combat/stages/OverridePlayerFlyToWallSpeedOnStage.h"
#include "persistence/SaveRanges.h"
#include "platform/core/Resources.h"
#include "platform/core/StartupHooks.h"
#include "platform/core/TypeRegistry.h"

namespace Brakka {

namespace {
// The save's combo indices are checked against the catalogue of the game's combos.
void TellTheSaveHowManyCombosThereAre() {
    // With no catalogue file there is nothing to count, so the load is not attempted and the
    // save's combo count is left as it was. A load that yields nothing leaves it alone too.
    if (!Platform::Resources::FindFile("assets", "ComboDataList", ".json")) return;
    if (auto list = Platform::Resources::Load<ComboDataList>("ComboDataList"))
        SaveRanges::SetComboCount(list->ComboCount());
}
} // namespace

void RegisterCombatMoveTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    // The strings are separate from the C++ names: renaming a class must leave its string
    // unchanged, or content that uses the old name no longer matches.
    registry.RegisterComponent<AnimationDamage>("AnimationDamage");
    registry.RegisterComponent<DamageHandler>("DamageHandler");
    registry.RegisterComponent<DamageTriggerResizer>("DamageTriggerResizer");

    registry.RegisterAsset<ComboDataList>("ComboDataList");
    registry.RegisterComponent<ComboManager>("ComboManager");
    registry.RegisterComponent<ComboSequenceHandler>("ComboSequenceHandler");
    registry.RegisterComponent<ComboSequencePlayer>("ComboSequencePlayer");
    registry.RegisterComponent<PlayerComboOverrider>("PlayerComboOverrider");

    registry.RegisterObject<FlyToWallLoop>("FlyToWallLoop");
    registry.RegisterComponent<FlyToWallValuesOverrider>("FlyToWallValuesOverrider");

    registry.RegisterComponent<FirstLevelScenarioStage>("FirstLevelScenarioStage");
    registry.RegisterComponent<OverridePlayerFlyToWallSpeedOnStage>("OverridePlayerFlyToWallSpeedOnStage");
    Platform::StartupHooks::Add(&TellTheSaveHowManyCombosThereAre);
}

} // namespace Brakka
