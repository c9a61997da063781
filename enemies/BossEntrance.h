#pragma once

#include "fighters/Unit.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/WiredEvent.h"

namespace Brakka {

class EnemyAI;
class LevelPlayer;

// A boss's arrival: once its unit is initialised, the boss walks in while the camera turns to it
// and its title shows; the player's taps wait and neither side can be hurt. After _seconds of game
// time the title goes, the camera turns back, and the fight starts.
class BossEntrance : public Platform::Component {
public:
    enum class Phase { Waiting, Entering, Done };

    Phase CurrentPhase() const { return _phase; }
    bool IsEntering() const { return _phase == Phase::Entering; }
    bool IsDone() const { return _phase == Phase::Done; }

    void Start() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<BossEntrance>& f) {
        f.Add("_unit", &BossEntrance::_unit)
            .Add("_ai", &BossEntrance::_ai)
            .Add("_title", &BossEntrance::_title)
            .Add("_seconds", &BossEntrance::_seconds)
            .Add("_walkInDistance", &BossEntrance::_walkInDistance)
            .Add("_holdCamera", &BossEntrance::_holdCamera)
            .Add("_onStarted", &BossEntrance::_onStarted)
            .Add("_onEnded", &BossEntrance::_onEnded);
    }

    Platform::Ref<Unit> _unit;
    Platform::Ref<EnemyAI> _ai;
    // Shown for the whole entrance (the boss's name on screen).
    Platform::Ref<Platform::GameObject> _title;
    // Game seconds the entrance lasts; 0 skips it.
    float _seconds = 2.5f;
    // The boss walks in until it stands this far from the player (metres along the arena).
    float _walkInDistance = 2.0f;
    bool _holdCamera = true;
    Platform::WiredEvent<> _onStarted;
    Platform::WiredEvent<> _onEnded;

private:
    Platform::Routine Entrance();
    void Begin();
    void End();
    void WalkIn();
    LevelPlayer* Player() const;

    Phase _phase = Phase::Waiting;
    bool _playerInputWasActive = false;
};

} // namespace Brakka
