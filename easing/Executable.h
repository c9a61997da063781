#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <cstdint>
#include <vector>

namespace Tovel::EasingUtils {

// Which directions an executable accepts through TryExecute. Stored in scene data by number.
enum class ExecutableMode : std::int32_t { Straight = 0, Reverse = 1, StraightAndReverse = 2 };

struct ExecutableSettings {
    ExecutableMode mode = ExecutableMode::Straight;
    // Ignore a request for the direction the executable is already in.
    bool changeOnly = false;

    ExecutableMode Mode() const { return mode; }
    void Mode(ExecutableMode value) { mode = value; }
    bool ChangeOnly() const { return changeOnly; }
    void ChangeOnly(bool value) { changeOnly = value; }

    static void Describe(Platform::Fields<ExecutableSettings>& f) {
        f.Add("mode", &ExecutableSettings::mode);
        f.Add("changeOnly", &ExecutableSettings::changeOnly);
    }
};

// Anything a designer can run forwards (straight, start state to end state) or backwards.
// Game code calls TryExecute, which honours the mode and the change filter; companions call
// Execute directly and bypass both.
class Executable : public Platform::Component {
public:
    using Mode = ExecutableMode;

    ExecutableSettings executableSettings;

    // The direction of the last request TryExecute accepted.
    bool IsStraightNow() const { return _isStraightNow; }

    // What an editor reset gives a fresh component: both directions, no change filter.
    virtual void Reset();
    // Runs in the given direction, unfiltered. Does nothing here.
    virtual void Execute(bool straight);

    void TryExecute(bool straight);
    // Whether TryExecute(straight) would run, without changing anything.
    bool ShouldPlay(bool straight) const;

    // The ancestors of transform, root first, down to its parent. Gives up after 100 parents.
    static std::vector<Platform::Transform*> GetParentsToRoot(Platform::Transform& transform);

    static void Describe(Platform::Fields<Executable>& f);

private:
    bool _isStraightNow = false;
};

} // namespace Tovel::EasingUtils
