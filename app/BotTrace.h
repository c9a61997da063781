#pragma once

#include "platform/core/MathTypes.h"

namespace Brakka {

// What the autoplay bot sees and does, on standard error, for finding out why a play goes as it
// does (BRAKKA_BOT_TRACE=1): screen states, the level's stages, enemies alive, the player's
// health once a second, slow motion, and every tap.
class BotTrace {
public:
    // Whether BRAKKA_BOT_TRACE is set.
    static bool Wanted();

    void Frame(int state);
    void Tap(Platform::Vector2 point);

private:
    void Level();
    void Fighters();

    int _state = -1;
    int _levelFlags = -1;
    int _enemiesAlive = -1;
    float _timeScale = 1;
};

} // namespace Brakka
