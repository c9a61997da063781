/*
 * Works through a spawn list in a single routine, placing each enemy beyond the screen edge of its
 * side. StartSpawn resets the shared index and launches the routine, which waits out the delays,
 * hands each entry to Spawn and holds back while the stage is full. Spawn has the level's enemy
 * manager create the unit and then register it, and that registration is what the cap counts.
 */
#include "enemies/EnemySpawner.h"

#include "enemies/EnemyManager.h"
#include "fighters/Unit.h"
#include "fighters/bounds/ScreenToWorldBounds.h"
#include "flow/BrakkaLevel.h"
#include "flow/LevelConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <string>

namespace Brakka {

void EnemySpawner::SetLevelConfig(LevelConfig* config) {
    _levelConfig = config;
}

void EnemySpawner::OverrideSpawnConfig(const std::shared_ptr<Platform::Asset>& newConfig) {
    // The cast also gives null for a null asset, so passing nothing keeps the current list as
    // well.
    auto spawnConfig = std::dynamic_pointer_cast<EnemySpawnConfig>(newConfig);
    if (!spawnConfig) {
        Platform::Log::Error("Spawner '" + GetGameObject().GetName() +
                             "': the test spawn is not an EnemySpawnConfig; the spawner keeps its own list");
        return;
    }
    OverrideConfig(std::move(spawnConfig));
}

void EnemySpawner::Initialized() {
    if (_spawnOnStart) StartSpawn();
}

EnemyManager* EnemySpawner::Manager() const {
    BrakkaLevel* level = _levelConfig ? _levelConfig->Level() : nullptr;
    // Null until the config leads to a level with an EnemyManager; meanwhile Spawn creates nothing
    // and WaitForRoom does not hold the routine.
    return level ? dynamic_cast<EnemyManager*>(level->EnemyManager()) : nullptr;
}

void EnemySpawner::StartSpawn() {
    _currentIndex = 0;
    // Two routines running together would both advance _currentIndex and skip entries for each
    // other.
    if (!_spawnRoutine.IsDone()) StopRoutine(_spawnRoutine);
    _spawnRoutine = StartRoutine(SpawnRoutine());
}

Platform::Routine EnemySpawner::SpawnRoutine() {
    co_await Platform::Wait::Seconds(_config ? _config->StartSpawnDelay() : 0.0f);
    EnemySpawnConfig::Settings entry;
    while (true) {
        // The config is read afresh at every step: an override takes effect at once.
        const int length = _config ? _config->SpawnCount() : 0;
        // Also catches an index left beyond the end when an override brings in a shorter list.
        if (_currentIndex >= length) {
            _onSpawnFinished.Raise();
            co_return;
        }
        // Copied: the list may be replaced while this entry waits.
        entry = _config->Sequence()[static_cast<std::size_t>(_currentIndex)];
        co_await Platform::Wait::Seconds(entry.AdditionalDelay());
        if (!entry.Unit()) {
            Platform::Log::Error("Spawner '" + GetGameObject().GetName() + "': entry " +
                                 std::to_string(_currentIndex) +
                                 " of its spawn list names no enemy template; nothing is spawned for it");
        }
        // An entry without a template still comes through here: CreateEnemy returns null for it
        // and the index moves on, so one bad entry does not stop the list.
        Spawn(&entry);
        ++_currentIndex;
        const int count = _config ? _config->SpawnCount() : 0;
        // In a finite list of three, the index is 3 after the last spawn, so no wait follows and
        // the finish is raised at once, even with enemies still alive. An infinite list returns to
        // 0 and goes on to wait for room.
        if (_infinite && _currentIndex >= count) _currentIndex = 0;
        if (_currentIndex < count) {
            co_await WaitForRoom();
            co_await Platform::Wait::Seconds(_config ? _config->SpawnDelay() : 0.0f);
        }
    }
}

// Built outside the routine's co_await expressions: GCC 12 destroys a closure that owns a capture
// twice when it is built inside one.
Platform::Wait EnemySpawner::WaitForRoom() const {
    // Held as a reference instead of a bare this, so the condition can tell that the spawner is
    // gone and end the wait.
    Platform::Ref<const EnemySpawner> self(this);
    return Platform::Wait::Until([self] {
        if (!self) return true;
        EnemyManager* manager = self->Manager();
        const int cap = self->_config ? self->_config->MaxEnemies() : 0;
        // With a cap of 4, the wait lasts while four enemies are on stage and ends at three.
        return !manager || manager->EnemiesOnStageCount() < cap;
    });
}

void EnemySpawner::Spawn(const EnemySpawnConfig::Settings* setting) {
    if (!setting) return;
    EnemyManager* manager = Manager();
    if (!manager) return;
    Unit* enemy = manager->CreateEnemy(setting->Unit(), GetSpawnPosition(*setting));
    if (enemy) manager->RegisterEnemyOnStage(*enemy);
}

Platform::Vector3 EnemySpawner::GetSpawnPosition(const EnemySpawnConfig::Settings& settings) const {
    Platform::GameObject* bound = settings.Side() == SpawnSide::Right ? ScreenToWorldBounds::RightBound()
                                                                      : ScreenToWorldBounds::LeftBound();
    // Without a bound the edge counts as 0. With edges at 5 and -5 and an offset of 2, enemies
    // appear at 7 and -7.
    const float edge = bound ? bound->GetTransform().GetPosition().z : 0.0f;
    const float z =
        settings.Side() == SpawnSide::Right ? edge + _spawnScreenOffset : edge - _spawnScreenOffset;
    return {0, 0, z};
}

} // namespace Brakka
