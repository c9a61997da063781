#pragma once

#include "flow/levels/LevelBase.h"
#include "flow/seams/LevelPlayer.h"

namespace Brakka {

class BrakkaLevel;

// The configuration handed to every loaded level: the player's fighter and the running level.
class LevelConfig : public Tovel::Levels::LevelConfigBase {
public:
    LevelPlayer* PlayerUnit() const { return _playerUnit.Get(); }
    void SetPlayerUnit(LevelPlayer* player) { _playerUnit = player; }
    BrakkaLevel* Level() const;

    static void Describe(Platform::Fields<LevelConfig>& f) { f.Inherit<LevelConfigBase>("LevelConfigBase"); }

private:
    Platform::Ref<LevelPlayer> _playerUnit;
};

} // namespace Brakka
