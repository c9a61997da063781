#pragma once

#include <string_view>

namespace Platform {

// A snapshot of one playing state. normalizedTime is 0 at the start and 1 at the end of one play;
// it keeps counting past 1 (a looping state at 2.5 is half-way through its third play).
struct AnimatorStateInfo {
    std::string_view name;     // short name; empty when there is no state
    std::string_view fullPath; // "Layer.Machine.State"
    int nameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0;
    float length = 0; // seconds of one play
    float speed = 0;  // the state's speed times its speed parameter
    bool loop = false;

    bool IsName(std::string_view text) const { return !name.empty() && (text == name || text == fullPath); }
};

// The transition running on a layer; all zero when none runs.
struct AnimatorTransitionInfo {
    std::string_view name; // empty for unnamed transitions and cross-fades started by code
    int nameHash = 0;
    float normalizedTime = 0; // progress, 0 at its start and 1 when it ends
    float duration = 0;       // seconds
    bool anyState = false;

    bool IsName(std::string_view text) const { return !name.empty() && text == name; }
};

} // namespace Platform
