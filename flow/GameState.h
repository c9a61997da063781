#pragma once

#include "flow/states/StateControllerGeneric.h"

#include <cstdint>

namespace Brakka {

enum class GameState : std::int32_t { Idle = 0, StartScreen = 1, Game = 2, FinishScreen = 3 };

// The screen state machine of the game scene; only the game controller changes its state.
class GameStateController : public Tovel::States::StateControllerGeneric<GameState> {
public:
    static void Describe(Platform::Fields<GameStateController>& f) {
        f.Inherit<Tovel::States::StateControllerGeneric<GameState>>("StateControllerGeneric");
    }
};

} // namespace Brakka
