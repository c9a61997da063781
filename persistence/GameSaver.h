#pragma once

#include "persistence/BrakkaSave.h"
#include "persistence/SaveRanges.h"
#include "persistence/framework/GameSaverGeneric.h"

namespace Brakka {

// The game's access point: GameSaver::Save() to read or change, GameSaver::SaveChanged() to write.
class GameSaver : public Tovel::Save::GameSaverGeneric<BrakkaSave> {};

} // namespace Brakka
