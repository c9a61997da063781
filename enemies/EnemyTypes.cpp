/*
 * Enters the enemy assets, the spawn side enum and the enemy components into the global type
 * registry, each under a text name. RegisterEnemyTypes is the entry point and finishes by calling
 * a file-local helper for the arrow and progress bar components. Both functions write to the one
 * registry that Global() returns.
 */
#include "enemies/EnemyTypes.h"

#include "enemies/BossEntrance.h"
#include "enemies/BossPattern.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyConfig.h"
#include "enemies/EnemyCounter.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyProgressBar.h"
#include "enemies/EnemySpawnConfig.h"
#include "enemies/EnemySpawner.h"
#include "enemies/EnemyTakeUpgradeComponent.h"
#include "enemies/EnemyUpgradeSystem.h"
#include "enemies/arrows/ArrowsList.h"
#include "enemies/arrows/EnemyArrow.h"
#include "enemies/arrows/EnemyArrowsHolder.h"
#include "enemies/PreviewEnemyAI.h"
#include "platform/core/TypeRegistry.h"

namespace Brakka {

namespace {
void RegisterEnemyInterfaceTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    registry.RegisterComponent<EnemyArrowsHolder>("EnemyArrowsHolder");
    registry.RegisterComponent<ArrowsList>("ArrowsList");
    registry.RegisterComponent<EnemyArrow>("EnemyArrow");
    registry.RegisterComponent<EnemyProgressBar>("EnemyProgressBar");
}
} // namespace

void RegisterEnemyTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    // The text is the key for content, so renaming a class needs no new string, while changing a
    // string cuts off content that still has the old one.
    registry.RegisterAsset<EnemyConfig>("EnemyConfig");
    registry.RegisterAsset<EnemySpawnConfig>("EnemySpawnConfig");
    // The numbers are written out here, so reordering the enumerators would not change this table.
    registry.RegisterEnum<SpawnSide>({{"Right", 0}, {"Left", 1}});

    registry.RegisterComponent<EnemyAI>("EnemyAI");
    registry.RegisterComponent<PreviewEnemyAI>("PreviewEnemyAI");
    registry.RegisterComponent<BossEntrance>("BossEntrance");
    registry.RegisterComponent<BossPattern>("BossPattern");
    registry.RegisterComponent<EnemyManager>("EnemyManager");
    registry.RegisterComponent<EnemyCounter>("EnemyCounter");
    registry.RegisterComponent<EnemySpawner>("EnemySpawner");
    registry.RegisterComponent<EnemyUpgradeSystem>("EnemyUpgradeSystem");
    registry.RegisterComponent<EnemyTakeUpgradeComponent>("EnemyTakeUpgradeComponent");
    RegisterEnemyInterfaceTypes();
}

} // namespace Brakka
