#pragma once

#include "platform/core/Asset.h"
#include "platform/core/ContentLimits.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <vector>

namespace Brakka {

// The side an enemy enters from.
enum class SpawnSide { Right = 0, Left = 1 };

// A spawn list: the enemies of a stage in order, with the pacing between them.
class EnemySpawnConfig : public Platform::Asset {
public:
    // One enemy of the list.
    struct Settings {
        SpawnSide Side() const { return _side; }
        float AdditionalDelay() const { return _additionalDelay; }
        const std::shared_ptr<Platform::Template>& Unit() const { return _unit; }

        static void Describe(Platform::Fields<Settings>& f) {
            f.Add("_side", &Settings::_side)
                .Add("_additionalDelay", &Settings::_additionalDelay)
                .Add("_unit", &Settings::_unit);
        }

        SpawnSide _side = SpawnSide::Right;
        // Seconds waited just before this enemy is created.
        float _additionalDelay = 0;
        // The enemy template to copy.
        std::shared_ptr<Platform::Template> _unit;
    };

    float StartSpawnDelay() const { return _startSpawnDelay; }
    int MaxEnemies() const { return _maxEnemies; }
    float SpawnDelay() const { return _spawnDelay; }
    bool HasBoss() const { return _hasBoss; }
    const std::shared_ptr<Platform::Sprite>& BossIcon() const { return _bossIcon; }
    const std::vector<Settings>& Sequence() const { return _sequence; }
    int SpawnCount() const { return static_cast<int>(_sequence.size()); }

    // A negative or absurd cap on enemies at once would stall the stage or flood it.
    static void Validate(EnemySpawnConfig& c, Platform::LoadContext& ctx) {
        Platform::ContentLimits::RequireCount(ctx, "_maxEnemies", c._maxEnemies);
        if (c._maxEnemies == 0 && !c._sequence.empty()) {
            Platform::FieldScope scope(ctx, "_maxEnemies");
            ctx.Fail("must be at least 1 when the list holds enemies");
        }
        Platform::ContentLimits::RequireCount(ctx, "_sequence", static_cast<long long>(c._sequence.size()));
        RequireNotNegative(ctx, "_startSpawnDelay", c._startSpawnDelay);
        RequireNotNegative(ctx, "_spawnDelay", c._spawnDelay);
    }
    static void Describe(Platform::Fields<EnemySpawnConfig>& f) {
        f.Add("_startSpawnDelay", &EnemySpawnConfig::_startSpawnDelay)
            .Add("_maxEnemies", &EnemySpawnConfig::_maxEnemies)
            .Add("_spawnDelay", &EnemySpawnConfig::_spawnDelay)
            .Add("_hasBoss", &EnemySpawnConfig::_hasBoss)
            .Add("_bossIcon", &EnemySpawnConfig::_bossIcon)
            .Add("_sequence", &EnemySpawnConfig::_sequence);
    }

    float _startSpawnDelay = 1;
    // The next entry waits while this many enemies, or more, are on stage.
    int _maxEnemies = 4;
    float _spawnDelay = 1;
    bool _hasBoss = false;
    std::shared_ptr<Platform::Sprite> _bossIcon;
    std::vector<Settings> _sequence;

private:
    static void RequireNotNegative(Platform::LoadContext& ctx, const char* field, float value) {
        if (value >= 0) return;
        Platform::FieldScope scope(ctx, field);
        ctx.Fail("must not be negative");
    }
};

} // namespace Brakka
