#pragma once

#include <cstdint>
#include <unordered_set>

namespace Brakka {

// What one play cost and achieved, watched frame by frame from outside the game: health the
// player lost, enemies that went down, and combos that hurt at least one enemy.
class PlayStats {
public:
    // A new play (not a revive, which continues the old one).
    void Reset();
    // Looks at the fighters once; called each frame of the game screen.
    void Frame();

    float DamageTaken() const { return _damageTaken; }
    int EnemiesBeaten() const { return _enemiesBeaten; }
    int CombosLanded() const { return _combosLanded; }

private:
    float _damageTaken = 0;
    int _enemiesBeaten = 0;
    int _combosLanded = 0;
    float _lastPlayerHealth = -1;
    float _lastEnemyHealth = -1;
    bool _inCombo = false;
    bool _comboHurt = false;
    std::unordered_set<std::uint64_t> _aliveEnemies;
};

} // namespace Brakka
