#pragma once

#include "flow/LevelManager.h"
#include "platform/ui/Text.h"

#include "platform/core/Component.h"

namespace Brakka {

// Counts the attempts at the current level number in the save.
class LevelAttemptsCounter : public Platform::Component {
public:
    // The bookkeeping of the current play is done; the finish screen waits for it.
    static bool Calculated;

    static int LastPlayed();
    static void SetLastPlayed(int value);
    static int GetAttemptsCount();
    static void SetAttemptsCount(int value);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<LevelAttemptsCounter>& f) {
        f.Add("_levelManager", &LevelAttemptsCounter::_levelManager);
    }

    Platform::Ref<LevelManager> _levelManager;

private:
    Platform::Routine Count(Platform::Ref<BrakkaLevel> level);
};

// Shows the level number ("Level 3", or "Bonus Level") once the level has loaded.
class LevelIndex : public Platform::Component {
public:
    void OnEnable() override;

    static void Describe(Platform::Fields<LevelIndex>& f) { f.Add("_levelLabel", &LevelIndex::_levelLabel); }

    Platform::Ref<Platform::Text> _levelLabel;

private:
    Platform::Routine ShowWhenLoaded();
};

} // namespace Brakka
