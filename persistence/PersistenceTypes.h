#pragma once

namespace Brakka {

// Registers the persistence types content can name (the "GameSaverSettings" asset). Idempotent.
void RegisterPersistenceTypes();

} // namespace Brakka
