#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Tovel::Levels {

class LevelConfigBase;
class LevelManagerBase;

// The root component of a level scene; the level manager hands it the configuration on load.
class LevelBase : public Platform::Component {
public:
    LevelConfigBase* BaseConfig() const { return _baseConfig.Get(); }
    void Initialize(LevelConfigBase* config);

    static void Describe(Platform::Fields<LevelBase>&) {}

protected:
    virtual void Initialized() {}

private:
    Platform::Ref<LevelConfigBase> _baseConfig;
};

// Sits next to the level manager and carries what every loaded level needs.
class LevelConfigBase : public Platform::Component {
public:
    Tovel::Levels::LevelManagerBase* LevelManagerBase() const { return levelManager.Get(); }
    LevelBase* CurrentLevel() const { return _currentLevel.Get(); }
    void SetCurrentLevel(LevelBase* level) { _currentLevel = level; }

    // The manager on the same object when content names none, as the authoring tool would set it.
    void Awake() override;

    static void Describe(Platform::Fields<LevelConfigBase>& f);

    Platform::Ref<Tovel::Levels::LevelManagerBase> levelManager;

private:
    Platform::Ref<LevelBase> _currentLevel;
};

} // namespace Tovel::Levels
