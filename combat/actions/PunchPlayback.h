#pragma once

#include "combat/actions/PunchAction.h"

namespace Brakka {

// One fighter's play of a punch: the move and the hit due next. The move's asset is shared by
// every fighter that plays it, so the due hit lives here, with the fighter, and two fighters in
// the same move at once each deal all of their own hits.
class PunchPlayback {
public:
    // A new play of the move starts with its first hit; null stops playing.
    void Start(const PunchAction* action) {
        _action = action;
        _hitIndex = 0;
    }
    void Stop() { Start(nullptr); }
    // The due hit was dealt.
    void Applied() { ++_hitIndex; }

    const PunchAction* Action() const { return _action; }
    int HitIndex() const { return _hitIndex; }
    bool HasHitTime() const { return CurrentHit() != nullptr; }
    // The due hit; null once every hit has been dealt or when nothing plays.
    const HitTimeAction* CurrentHit() const { return _action ? _action->HitAt(_hitIndex) : nullptr; }
    float CurrentHitTime() const { return HasHitTime() ? CurrentHit()->HitTime() : 0.0f; }
    float CurrentDamage() const { return HasHitTime() ? CurrentHit()->Damage() : 0.0f; }
    bool AoePunch() const { return HasHitTime() && CurrentHit()->AoePunch(); }
    TakeDamageAction* CurrentDamageAction() const {
        return HasHitTime() ? CurrentHit()->DamageAction() : nullptr;
    }

private:
    const PunchAction* _action = nullptr;
    int _hitIndex = 0;
};

} // namespace Brakka
