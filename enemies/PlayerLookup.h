#pragma once

namespace Brakka {

class LevelConfig;
class Unit;

// The player's fighter hub behind the level's player, or null.
Unit* PlayerUnitOf(const LevelConfig* config);

} // namespace Brakka
