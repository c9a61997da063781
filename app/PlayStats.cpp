/*
 * Measures a play by comparing the active fighters on each look with what the previous look left
 * behind. Damage and combo hits come from drops in health, beaten enemies from ids missing among
 * the living. The stored values must therefore carry over from one Frame call to the next, and
 * Reset clears them together for a new play.
 */
#include "app/PlayStats.h"

#include "app/SceneQueries.h"
#include "combat/actions/AnimatorActionProcessor.h"
#include "combat/actions/PunchAction.h"
#include "combat/combos/ComboManager.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "fighters/Unit.h"

namespace Brakka {

namespace {
bool InCombo(const Unit& player) {
    const ComboManager* combos = player.ComboManager();
    const AnimatorActionProcessor* actions = combos ? combos->_animActions.Get() : nullptr;
    return actions && dynamic_cast<const PunchAction*>(actions->CurrentAction());
}
} // namespace

void PlayStats::Reset() {
    *this = PlayStats();
}

void PlayStats::Frame() {
    Unit* player = nullptr;
    float enemyHealth = 0;
    std::unordered_set<std::uint64_t> alive;
    for (Unit* unit : FindAll<Unit>()) {
        const auto* health = unit->HealthSystem();
        if (!health || !unit->GetGameObject().IsActiveInHierarchy()) continue;
        if (unit->GetGameObject().GetTag() == "Player") {
            player = unit;
        } else if (unit->GetGameObject().GetTag() == "Enemy") {
            enemyHealth += health->Health();
            if (health->IsAlive()) alive.insert(unit->GetGameObject().GetInstanceID());
        }
    }
    // Gone or down since the last look; one that appears later is new and not counted.
    for (std::uint64_t id : _aliveEnemies)
        _enemiesBeaten += alive.count(id) == 0;
    _aliveEnemies = std::move(alive);
    if (!player) return;
    const float health = player->HealthSystem()->Health();
    // A negative last health means there is no earlier reading. A fall from 100 to 70 adds 30;
    // healing to 90 adds nothing but becomes the new baseline.
    if (_lastPlayerHealth >= 0 && health < _lastPlayerHealth) _damageTaken += _lastPlayerHealth - health;
    _lastPlayerHealth = health;
    const bool inCombo = InCombo(*player);
    if (inCombo && _lastEnemyHealth >= 0 && enemyHealth < _lastEnemyHealth) _comboHurt = true;
    // A combo counts once, when it ends, however many hits it landed.
    if (_inCombo && !inCombo) {
        _combosLanded += _comboHurt;
        _comboHurt = false;
    }
    _inCombo = inCombo;
    _lastEnemyHealth = enemyHealth;
}

} // namespace Brakka
