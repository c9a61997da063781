#pragma once

#include "combat/actions/BaseAction.h"
#include "combat/actions/TakeDamageAction.h"
#include "fighters/AttractionConfig.h"
#include "platform/core/MathTypes.h"

#include <memory>
#include <vector>

namespace Brakka {

// One hit of a punch, at a normalised time of the move.
class HitTimeAction {
public:
    float HitTime() const { return _hitTime; }
    float Damage() const { return _damage; }
    // Strikes every fighter in reach, whichever way it stands.
    bool AoePunch() const { return _aoePunch; }
    // The hurt reaction the victim plays; may be null.
    TakeDamageAction* DamageAction() const { return _takeDamageAction.get(); }

    static void Describe(Platform::Fields<HitTimeAction>& f) {
        f.Add("_hitTime", &HitTimeAction::_hitTime)
            .Add("_damage", &HitTimeAction::_damage)
            .Add("_aoePunch", &HitTimeAction::_aoePunch)
            .Add("_takeDamageAction", &HitTimeAction::_takeDamageAction);
    }

    float _hitTime = 0;
    float _damage = 0;
    bool _aoePunch = false;
    std::shared_ptr<TakeDamageAction> _takeDamageAction;
};

// A move of a combo: its interrupt window, its hits and how it pulls and knocks back.
class PunchAction : public BaseAction {
public:
    // Both ends of the window are excluded.
    bool CanBeInterruptedNow(float normalizedTime) const override {
        return _transitionStart < normalizedTime && normalizedTime < _transitionEnd;
    }
    bool IsInputValid(float normalizedTime) const override { return normalizedTime < _transitionEnd; }

    const std::vector<HitTimeAction>& HitTimes() const { return _hitTimes; }
    float DesiredDistance() const { return _desiredDistance; }
    Brakka::AttractionConfig* AttractionConfig() const { return _attractionConfig.get(); }
    bool IsLastInCombo() const { return _isLastInCombo; }
    Platform::Vector3 PunchDirection() const { return _punchDirection; }
    float PunchForce() const { return _punchForce; }
    float PunchHeight() const { return _punchHeight; }
    float TransitionStart() const { return _transitionStart; }
    float TransitionEnd() const { return _transitionEnd; }

    // The hit at this place in the move; null past the last one. Which hit is due belongs to
    // each fighter's play of the move (PunchPlayback), never to this shared asset.
    const HitTimeAction* HitAt(int index) const {
        return index >= 0 && index < static_cast<int>(_hitTimes.size())
                   ? &_hitTimes[static_cast<std::size_t>(index)]
                   : nullptr;
    }

    static void Describe(Platform::Fields<PunchAction>& f) {
        f.Inherit<BaseAction>("BaseAction")
            .Add("_transitionStart", &PunchAction::_transitionStart)
            .Add("_transitionEnd", &PunchAction::_transitionEnd)
            .Add("_isLastInCombo", &PunchAction::_isLastInCombo)
            .Add("_hitTimes", &PunchAction::_hitTimes)
            .Add("_attractionConfig", &PunchAction::_attractionConfig)
            .Add("_desiredDistance", &PunchAction::_desiredDistance)
            .Add("_punchDirection", &PunchAction::_punchDirection)
            .Add("_punchForce", &PunchAction::_punchForce)
            .Add("_punchHeight", &PunchAction::_punchHeight);
    }

    float _transitionStart = 0.1f;
    float _transitionEnd = 1;
    bool _isLastInCombo = false;
    std::vector<HitTimeAction> _hitTimes;
    std::shared_ptr<Brakka::AttractionConfig> _attractionConfig;
    float _desiredDistance = 0.3f;
    Platform::Vector3 _punchDirection{0, 0, 1};
    float _punchForce = 10;
    float _punchHeight = 1;
};

// The super move: a punch that also says how many landed punches charge it.
class SuperPunchAction : public PunchAction {
public:
    int PunchesCountToFill() const { return _punchesCountToFill; }

    static void Describe(Platform::Fields<SuperPunchAction>& f) {
        f.Inherit<PunchAction>("PunchAction")
            .Add("_punchesCountToFill", &SuperPunchAction::_punchesCountToFill);
    }

    int _punchesCountToFill = 0;
};

} // namespace Brakka
