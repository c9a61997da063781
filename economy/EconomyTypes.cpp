/*
 * Registers the economy's enums, assets, components and other objects with the global type
 * registry, each under a fixed name. The work is split into three functions that form a chain:
 * economy calls upgrades, and upgrades calls rewards. One call to RegisterEconomyTypes therefore
 * covers everything here.
 */
#include "economy/EconomyTypes.h"

#include "economy/CurrencyDrawer.h"
#include "economy/DroppedMoneyBuffer.h"
#include "economy/HealthParticlesToggler.h"
#include "economy/LevelStageMoneyHolder.h"
#include "economy/MoneyDropper.h"
#include "economy/MoneyIconAnimationTrigger.h"
#include "economy/MoneyIconsBuffer.h"
#include "economy/MoneyObject.h"
#include "economy/MoneyParticlesMover.h"
#include "economy/MoneyTargetCollider.h"
#include "economy/PowerParticlesToggler.h"
#include "economy/UpgradeButton.h"
#include "economy/UpgradeComponent.h"
#include "economy/UpgradeSystem.h"
#include "economy/UpgradeVfxController.h"
#include "economy/UpgradesReminder.h"
#include "economy/multiplier/MultiplierValueGetter.h"
#include "economy/reward/RewardTexts.h"
#include "platform/core/TypeRegistry.h"

namespace Brakka {

namespace {
// Reached only through RegisterUpgradeTypes, being local to this file.
void RegisterRewardTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    registry.RegisterEnum<AddMoneyState>({{"Default", 0}, {"RvCoefficient", 1}, {"LoseCoefficient", 2}});
    registry.RegisterComponent<MoneyAddSettings>("MoneyAddSettings");
    registry.RegisterComponent<MultiplierSections>("MultiplierSections");
    registry.RegisterComponent<MultiplierArrowHolder>("MultiplierArrowHolder");
    registry.RegisterComponent<MultiplierValueGetter>("MultiplierValueGetter");
    registry.RegisterComponent<MultiplierButtonNamer>("MultiplierButtonNamer");
    registry.RegisterComponent<AddedMoneyText>("AddedMoneyText");
    registry.RegisterComponent<MoneyAdderDrawer>("MoneyAdderDrawer");
}
} // namespace

// The strings are separate from the C++ names, so renaming a class here does not rename it for
// content.
void RegisterEconomyTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    // These numbers also serve as indices: MoneyObject casts the type to an int to pick from its
    // particle list, so Gold, 1, selects the second entry.
    registry.RegisterEnum<MoneyParticlesType>({{"Money", 0}, {"Gold", 1}});

    registry.RegisterComponent<CurrencyDrawer>("CurrencyDrawer");
    registry.RegisterComponent<MoneyDropper>("MoneyDropper");
    registry.RegisterComponent<MoneyObject>("MoneyObject");
    registry.RegisterComponent<DroppedMoneyBuffer>("DroppedMoneyBuffer");
    registry.RegisterComponent<MoneyIconsBuffer>("MoneyIconsBuffer");
    registry.RegisterComponent<LevelStageMoneyHolder>("LevelStageMoneyHolder");
    registry.RegisterComponent<MoneyParticlesMover>("MoneyParticlesMover");
    registry.RegisterComponent<MoneyTargetCollider>("MoneyTargetCollider");
    registry.RegisterComponent<MoneyIconAnimationTrigger>("MoneyIconAnimationTrigger");
    // Continues the chain, so a caller of this function has no need to call RegisterUpgradeTypes
    // as well.
    RegisterUpgradeTypes();
}

void RegisterUpgradeTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    // The pairs repeat the values of the ButtonColors enum by hand; a new or renumbered enumerator
    // has to be entered here too.
    registry.RegisterEnum<ButtonColors>({{"Enabled", 0}, {"Disabled", 1}});
    registry.RegisterAsset<UpgradeComponent>("UpgradeComponent");
    registry.RegisterComponent<UpgradeSystem>("UpgradeSystem");
    registry.RegisterComponent<UpgradeButton>("UpgradeButton");
    registry.RegisterComponent<UpgradesReminder>("UpgradesReminder");
    registry.RegisterComponent<UpgradeVfxController>("UpgradeVfxController");
    // HealthParticlesToggler is a StateMachineBehaviour rather than a Component, hence
    // RegisterObject.
    registry.RegisterObject<HealthParticlesToggler>("HealthParticlesToggler");
    registry.RegisterObject<PowerParticlesToggler>("PowerParticlesToggler");
    RegisterRewardTypes();
}

} // namespace Brakka
