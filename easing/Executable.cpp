/*
 * Filters requests to run forwards or backwards. TryExecute asks ShouldPlay, records the direction
 * and then calls the virtual Execute, which derived classes fill in.
 */
#include "easing/Executable.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

#include <algorithm>

namespace Tovel::EasingUtils {

void Executable::Reset() {
    executableSettings.mode = Mode::StraightAndReverse;
    executableSettings.changeOnly = false;
}

void Executable::Execute(bool) {}

bool Executable::ShouldPlay(bool straight) const {
    // The recorded direction starts as reverse, so with changeOnly set a first reverse request is
    // refused.
    if (executableSettings.changeOnly && _isStraightNow == straight) return false;
    if (straight && executableSettings.mode == Mode::Reverse) return false;
    if (!straight && executableSettings.mode == Mode::Straight) return false;
    return true;
}

void Executable::TryExecute(bool straight) {
    if (!ShouldPlay(straight)) return;
    // Recorded before the call, so an override of Execute that reads IsStraightNow sees the new
    // direction.
    _isStraightNow = straight;
    Execute(straight);
}

std::vector<Platform::Transform*> Executable::GetParentsToRoot(Platform::Transform& transform) {
    constexpr std::size_t maxDepth = 100;
    std::vector<Platform::Transform*> parents;
    for (Platform::Transform* p = transform.GetParent(); p; p = p->GetParent()) {
        parents.push_back(p);
        // At this limit the list is cut short, and its first entry after reversing need not be the
        // root.
        if (parents.size() == maxDepth) {
            Platform::Log::Error("Search depth == 100, breaking loop");
            break;
        }
    }
    std::reverse(parents.begin(), parents.end());
    return parents;
}

void Executable::Describe(Platform::Fields<Executable>& f) {
    f.Add("executableSettings", &Executable::executableSettings);
    f.Method("TryExecute", &Executable::TryExecute);
    f.Method("Execute", &Executable::Execute);
}

} // namespace Tovel::EasingUtils
