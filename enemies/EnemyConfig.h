#pragma once

#include "fighters/UnitConfig.h"
#include "platform/core/MathTypes.h"

namespace Brakka {

// The settings of an enemy kind: its fighter settings, the timings of its behaviour and what it
// is worth when it falls.
class EnemyConfig : public UnitConfig {
public:
    // x lower, y upper bound in seconds of the wait before every punch but the first.
    Platform::Vector2 PunchDelayRange() const { return _punchDelayRange; }
    float FirstPunchDelay() const { return _firstPuchDelay; }
    float TakeDamageRestoreTime() const { return _takeDamageRestoreTime; }
    float TargetDistance() const { return _targetDistance; }
    float MovementDelay() const { return _movementDelay; }
    int MoneyDropCount() const { return _moneyDropCount; }

    static void Validate(EnemyConfig& c, Platform::LoadContext& ctx) {
        UnitConfig::Validate(c, ctx);
        if (!(c._punchDelayRange.x >= 0 && c._punchDelayRange.x <= c._punchDelayRange.y)) {
            Platform::FieldScope scope(ctx, "_punchDelayRange");
            ctx.Fail("expected [lower, upper] with 0 <= lower <= upper");
        }
        Platform::ContentLimits::RequireCount(ctx, "_moneyDropCount", c._moneyDropCount);
    }
    static void Describe(Platform::Fields<EnemyConfig>& f) {
        f.Inherit<UnitConfig>("UnitConfig");
        f.Add("_punchDelayRange", &EnemyConfig::_punchDelayRange)
            .Add("_firstPuchDelay", &EnemyConfig::_firstPuchDelay)
            .Add("_takeDamageRestoreTime", &EnemyConfig::_takeDamageRestoreTime)
            .Add("_targetDistance", &EnemyConfig::_targetDistance)
            .Add("_movementDelay", &EnemyConfig::_movementDelay)
            .Add("_moneyDropCount", &EnemyConfig::_moneyDropCount);
    }

    Platform::Vector2 _punchDelayRange{0, 0};
    float _firstPuchDelay = 0.3f;
    float _takeDamageRestoreTime = 1;
    float _targetDistance = 0.75f;
    float _movementDelay = 1;
    int _moneyDropCount = 1;
};

} // namespace Brakka
