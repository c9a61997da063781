#include "economy/EconomyTypes.h"

#include "economy/CurrencyDrawer.h"
#include "economy/DroppedMoneyBuffer.h"
#include "economy/LevelStageMoneyHolder.h"
#include "economy/MoneyDropper.h"
#include "economy/MoneyIconAnimationTrigger.h"
#include "economy/MoneyIconsBuffer.h"
#include "economy/MoneyObject.h"
#include "economy/MoneyParticlesMover.h"
#include "economy/MoneyTargetCollider.h"
#include "economy/multiplier/MultiplierValueGetter.h"
#include "economy/reward/RewardTexts.h"
#include "platform/core/TypeRegistry.h"

namespace Brakka {

namespace {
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

void RegisterEconomyTypes() {
    auto& registry = Platform::TypeRegistry::Global();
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
    RegisterRewardTypes();
}

} // namespace Brakka
