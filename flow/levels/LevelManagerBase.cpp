/*
 * Turns a level number into a scene, loads it on top of what is open and finishes from a routine
 * some frames later. LoadLevel settles the index and picks the scene, LoadRoutine waits for it,
 * and SceneLoaded finds the level component, links it with the configuration and then runs the two
 * hooks. The index is static, so managers share it.
 */
#include "flow/levels/LevelManagerBase.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace Tovel::Levels {

int LevelManagerBase::LevelIndex = 0;

void LevelConfigBase::Describe(Platform::Fields<LevelConfigBase>& f) {
    f.Add("levelManager", &LevelConfigBase::levelManager);
}

void LevelManagerBase::Describe(Platform::Fields<LevelManagerBase>& f) {
    f.Add("levels", &LevelManagerBase::levels);
    f.Add("levelConfig", &LevelManagerBase::levelConfig);
    f.Method("LoadLevel", static_cast<void (LevelManagerBase::*)(int)>(&LevelManagerBase::LoadLevel));
}

void LevelBase::Initialize(LevelConfigBase* config) {
    // Stored before the hook so that Initialized() can already use it; it is null when the manager
    // has no configuration.
    _baseConfig = config;
    Initialized();
}

void LevelConfigBase::Awake() {
    // A reference set beforehand wins; this object's own components are searched only when it is
    // empty.
    if (!levelManager) levelManager = GetComponent<Tovel::Levels::LevelManagerBase>();
}

void LevelManagerBase::Awake() {
    if (!levelConfig) levelConfig = GetComponent<LevelConfigBase>();
}

int LevelManagerBase::GetLevelIndexCycled(int levelIndex, const LevelContainer* container) {
    const int count = container ? container->Count() : 0;
    // Past the end it returns to the first level instead of taking a remainder: with 5 levels, 4
    // stays 4, while 5 and 7 both give 0.
    return levelIndex < count ? levelIndex : 0;
}

void LevelManagerBase::LoadLevel(int level) {
    BeforeLoadLevel();
    LevelContainer* container = GetLevelContainer();
    LevelIndex = GetLevelIndexCycled(level, container);
    if (!container) {
        Platform::Log::Error("Level manager on '" + GetGameObject().GetName() + "' has no level list");
        return;
    }
    if (auto scene = container->GetLevelScene(LevelIndex)) LoadLevelScene(*scene);
}

void LevelManagerBase::LoadLevelScene(const SceneField& scene) {
    StartRoutine(LoadRoutine(scene.SceneName()));
}

Platform::Routine LevelManagerBase::LoadRoutine(std::string sceneName) {
    auto operation = Platform::SceneManager::LoadSceneAsync(sceneName, Platform::LoadSceneMode::Additive);
    // Polled frame by frame: a wait predicate owning a shared pointer trips a compiler bug with
    // temporaries in co_await expressions (the capture is released twice).
    while (!operation->IsDone()) co_await Platform::Wait::NextFrame();
    SceneLoaded(sceneName);
}

void LevelManagerBase::SceneLoaded(const std::string& sceneName) {
    if (Platform::Scene* scene = Platform::SceneManager::GetSceneByName(sceneName)) {
        for (Platform::GameObject* root : scene->GetRootGameObjects()) {
            // Only root objects are asked, and the first one with a LevelBase wins.
            if (auto* level = root->GetComponent<LevelBase>()) {
                _currentLevel = level;
                break;
            }
        }
    }
    if (LevelBase* level = _currentLevel.Get()) {
        // The configuration is told of the level before the level's own Initialized() hook runs.
        if (LevelConfigBase* config = levelConfig.Get()) config->SetCurrentLevel(level);
        level->Initialize(levelConfig.Get());
    }
    // The hooks run even when no level component was found, so overrides must cope with a null
    // CurrentLevel().
    LevelLoaded();
    CallLoadedEvent();
}

} // namespace Tovel::Levels
