#pragma once

#include "flow/levels/LevelBase.h"
#include "flow/levels/LevelContainer.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <memory>

namespace Tovel::Levels {

// Loads level scenes additively on top of the game scene and hands each its configuration.
class LevelManagerBase : public Platform::Component {
public:
    // The cycled index of the last level loaded through LoadLevel; outlives scene reloads.
    static int LevelIndex;
    int CurrentLevelIndex() const { return LevelIndex; }
    void SetCurrentLevelIndex(int value) { LevelIndex = value; }

    LevelBase* CurrentLevel() const { return _currentLevel.Get(); }
    void SetCurrentLevel(LevelBase* level) { _currentLevel = level; }
    LevelContainer* CurrentLevelContainer() const { return GetLevelContainer(); }

    static int GetLevelIndexCycled(int levelIndex, const LevelContainer* container);

    // Returns at once; the level is ready some frames later.
    void LoadLevel(int level);
    void LoadLevelScene(const SceneField& scene);

    void Awake() override;

    static void Describe(Platform::Fields<LevelManagerBase>& f);

    std::shared_ptr<LevelContainer> levels;
    Platform::Ref<LevelConfigBase> levelConfig;

protected:
    virtual void BeforeLoadLevel() {}
    virtual void LevelLoaded() {}
    virtual void CallLoadedEvent() {}
    virtual LevelContainer* GetLevelContainer() const { return levels.get(); }

private:
    Platform::Routine LoadRoutine(std::string sceneName);
    void SceneLoaded(const std::string& sceneName);

    Platform::Ref<LevelBase> _currentLevel;
};

} // namespace Tovel::Levels
