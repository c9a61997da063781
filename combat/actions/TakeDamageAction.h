#pragma once

#include "combat/actions/BaseAction.h"

namespace Brakka {

// A hurt reaction: which hurt animation the victim's animator plays.
class TakeDamageAction : public BaseAction {
public:
    // The victim animator's "DamageIndex".
    virtual int BlendTreeIndex() const { return _blendTreeIndex; }

    static void Describe(Platform::Fields<TakeDamageAction>& f) {
        f.Inherit<BaseAction>("BaseAction").Add("_blendTreeIndex", &TakeDamageAction::_blendTreeIndex);
    }

    int _blendTreeIndex = 0;
};

// A hurt reaction that throws the victim into the wall behind it.
class FlyToWallDamageAction : public TakeDamageAction {
public:
    // The "DamageIndex" of the wall impact.
    int WallHitAnimIndex() const { return _wallHitAnimIndex; }
    float FlySpeed() const { return _flySpeed; }

    static void Describe(Platform::Fields<FlyToWallDamageAction>& f) {
        f.Inherit<TakeDamageAction>("TakeDamageAction")
            .Add("_wallHitAnimIndex", &FlyToWallDamageAction::_wallHitAnimIndex)
            .Add("_flySpeed", &FlyToWallDamageAction::_flySpeed);
    }

    int _wallHitAnimIndex = 0;
    float _flySpeed = 5;
};

} // namespace Brakka
