/*
 * Registers the settings type under the same asset name that GameSaverBase uses to load it.
 */
#include "persistence/PersistenceTypes.h"

#include "persistence/framework/GameSaverSettings.h"
#include "platform/core/TypeRegistry.h"

namespace Brakka {

void RegisterPersistenceTypes() {
    Platform::TypeRegistry::Global().RegisterAsset<Tovel::Save::GameSaverSettings>("GameSaverSettings");
}

} // namespace Brakka
