#pragma once

#include "flow/levels/LevelManagerBase.h"

#include "platform/core/Event.h"

#include <functional>

namespace Tovel::Levels {

template <class LevelType, class ConfigType> class LevelManagerGeneric : public LevelManagerBase {
public:
    // Raised when a level is ready (after its own initialisation).
    Platform::Event<LevelType*> OnLevelLoaded;

    ConfigType* LevelConfig() const { return dynamic_cast<ConfigType*>(levelConfig.Get()); }
    LevelType* Level() const { return dynamic_cast<LevelType*>(CurrentLevel()); }

    using LevelManagerBase::LoadLevel;
    // The callback runs once, after the OnLevelLoaded listeners of this load.
    void LoadLevel(int index, std::function<void(LevelType*)> callback) {
        finishedCallback = std::move(callback);
        LevelManagerBase::LoadLevel(index);
    }

    static void Describe(Platform::Fields<LevelManagerGeneric>& f) {
        f.template Inherit<LevelManagerBase>("LevelManagerBase");
    }

protected:
    void CallLoadedEvent() override {
        OnLevelLoaded.Raise(Level());
        auto callback = std::move(finishedCallback);
        finishedCallback = nullptr;
        if (callback) callback(Level());
    }

    std::function<void(LevelType*)> finishedCallback;
};

} // namespace Tovel::Levels
