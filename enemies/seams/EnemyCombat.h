#pragma once

namespace Brakka {

// The sides of a tap, as the player's input reports them.
enum class EnemyInputArea { None = 0, Left = 1, Right = 2 };

// What an enemy needs from its fighter's combo machinery: the entry the player's taps use too.
class EnemyPunchInput {
public:
    virtual ~EnemyPunchInput() = default;
    virtual void PunchInput(EnemyInputArea side) = 0;
};

} // namespace Brakka
