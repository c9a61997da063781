#pragma once

namespace Brakka {

class LevelConfig;

// Something inside a level (or the player) that the level initialises once it is loaded.
class ILevelDependent {
public:
    virtual ~ILevelDependent() = default;
    virtual LevelConfig* GetLevelConfig() const = 0;
    virtual void SetLevelConfig(LevelConfig* config) = 0;
    virtual void Initialized() = 0;
};

} // namespace Brakka
