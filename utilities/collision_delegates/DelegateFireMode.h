#pragma once

#include <cstdint>

namespace Tovel::CollisionDelegates {

// Which ends of a contact or an overlap a delegate reports.
enum class DelegateFireMode : std::int32_t { OnEnterAndExit = 0, OnEnter = 1, OnExit = 2, Never = 3 };

inline bool FiresOnEnter(DelegateFireMode mode) {
    return mode == DelegateFireMode::OnEnterAndExit || mode == DelegateFireMode::OnEnter;
}
inline bool FiresOnExit(DelegateFireMode mode) {
    return mode == DelegateFireMode::OnEnterAndExit || mode == DelegateFireMode::OnExit;
}

} // namespace Tovel::CollisionDelegates
