/*
 * Writes a running trace of a play to standard error, each line headed by its frame number. Frame
 * compares the screen state, time scale and number of living enemies with the values kept from the
 * call before, and prints those that differ, so a quiet stretch adds few lines. Tap prints at each
 * call.
 */
#include "app/BotTrace.h"

#include "app/SceneQueries.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "fighters/Unit.h"
#include "flow/BrakkaLevel.h"
#include "flow/LevelStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <cstdio>
#include <cstdlib>

namespace Brakka {

bool BotTrace::Wanted() {
    // Only the variable's presence counts: BRAKKA_BOT_TRACE=0 turns the trace on as well.
    return std::getenv("BRAKKA_BOT_TRACE") != nullptr;
}

void BotTrace::Frame(int state) {
    if (state != _state) std::fprintf(stderr, "frame %ld: state %d\n", Platform::Time::FrameCount(), state);
    _state = state;
    // The kept scale starts at 1, so a play at normal speed prints nothing here until the scale
    // first changes.
    if (Platform::Time::TimeScale() != _timeScale) {
        std::fprintf(stderr, "frame %ld: time scale %.2f\n", Platform::Time::FrameCount(),
                     Platform::Time::TimeScale());
        _timeScale = Platform::Time::TimeScale();
    }
    Level();
    Fighters();
}

void BotTrace::Tap(Platform::Vector2 point) {
    std::fprintf(stderr, "frame %ld: tap %.0f %.0f\n", Platform::Time::FrameCount(), point.x, point.y);
}

void BotTrace::Level() {
    for (BrakkaLevel* level : FindAll<BrakkaLevel>()) {
        int started = 0; // one bit per stage that has been triggered
        // Each stage moves the earlier ones up a bit, so the first stage found ends as the highest
        // bit. Started, started, not started gives 1, 3, then 6, and 6 is the number printed.
        for (LevelStage* stage : FindAll<LevelStage>())
            started = started * 2 + stage->IsStarted();
        const int flags = 16 * started + level->LevelStarted + 2 * level->StageInProgress +
                          4 * level->IsFinished + 8 * level->CurrentStageIndex;
        if (flags != _levelFlags) {
            std::fprintf(stderr,
                         "frame %ld: stages %d level started %d stage %d in progress %d finished %d\n",
                         Platform::Time::FrameCount(), started, level->LevelStarted, level->CurrentStageIndex,
                         level->StageInProgress, level->IsFinished);
        }
        _levelFlags = flags;
    }
}

void BotTrace::Fighters() {
    int alive = 0;
    for (Unit* unit : FindAll<Unit>()) {
        const auto* health = unit->HealthSystem();
        const bool isPlayer = unit->GetGameObject().GetTag() == "Player";
        // Units without a health system are left out of the count.
        if (!isPlayer && health && health->IsAlive()) ++alive;
        // Steps last 1/60 s, so every 60th frame is one second of game time.
        if (isPlayer && health && Platform::Time::FrameCount() % 60 == 0) {
            std::fprintf(stderr, "frame %ld: player health %.0f\n", Platform::Time::FrameCount(),
                         health->Health());
        }
    }
    // Compared only after the whole loop, when the count is complete. It starts at -1, which no
    // count can equal, so the first call prints even when there are no enemies.
    if (alive != _enemiesAlive)
        std::fprintf(stderr, "frame %ld: %d enemies alive\n", Platform::Time::FrameCount(), alive);
    _enemiesAlive = alive;
}

} // namespace Brakka
