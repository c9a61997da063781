#pragma once

#include "combat/actions/AnimatorActionProcessor.h"
#include "combat/combos/ComboManager.h"
#include "combat/damage/AnimationDamage.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/WiredEvent.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace Brakka {

class PunchAction;

// The player's combo on screen: the combo's name and its next move while chaining, a counter of
// landed blows that a miss (a punch that lands on nobody) or a blow taken resets, and a short
// "MISS" with its sound.
class ComboReadout : public Platform::Component {
public:
    int Hits() const { return _hits; }
    int Misses() const { return _misses; }
    // The move of the combo under way (0 is its first); -1 between combos.
    int Step() const { return _step; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<ComboReadout>& f) {
        f.Add("_actions", &ComboReadout::_actions)
            .Add("_comboManager", &ComboReadout::_comboManager)
            .Add("_damage", &ComboReadout::_damage)
            .Add("_health", &ComboReadout::_health)
            .Add("_comboName", &ComboReadout::_comboName)
            .Add("_nextMove", &ComboReadout::_nextMove)
            .Add("_counter", &ComboReadout::_counter)
            .Add("_miss", &ComboReadout::_miss)
            .Add("_comboNames", &ComboReadout::_comboNames)
            .Add("_comboMoves", &ComboReadout::_comboMoves)
            .Add("_missSeconds", &ComboReadout::_missSeconds)
            .Add("_onMiss", &ComboReadout::_onMiss);
    }

    // The player's pieces.
    Platform::Ref<AnimatorActionProcessor> _actions;
    Platform::Ref<ComboManager> _comboManager;
    Platform::Ref<AnimationDamage> _damage;
    Platform::Ref<HealthSystems::BrakkaHealthSystem> _health;
    // The labels; the miss is an object shown for _missSeconds of real time.
    Platform::Ref<Platform::Text> _comboName;
    Platform::Ref<Platform::Text> _nextMove;
    Platform::Ref<Platform::Text> _counter;
    Platform::Ref<Platform::GameObject> _miss;
    // By combo index: its name and its moves in order.
    std::vector<std::string> _comboNames;
    std::vector<std::vector<std::string>> _comboMoves;
    float _missSeconds = 0.6f;
    Platform::WiredEvent<> _onMiss;

private:
    void Landed();
    void Taken();
    void Miss();
    void PunchChanged(const PunchAction* now);
    void Show();
    static void SetLabel(Platform::Text* label, const std::string& value);

    const PunchAction* _punch = nullptr;
    bool _punchLanded = false;
    bool _punchSwung = false;
    int _hits = 0;
    int _misses = 0;
    int _step = -1;
    int _combo = -1;
    float _missLeft = 0;
    Platform::Ref<AnimationDamage> _listenedDamage;
    Platform::Ref<HealthSystems::BrakkaHealthSystem> _listenedHealth;
};

} // namespace Brakka
