#pragma once

#include "platform/core/Input.h"

#include <optional>
#include <string>

namespace Platform {

// Stable names of keys ("A", "Digit1", "Escape", "F12"), for files that store key presses.
const char* KeyName(Key key);
// The key of that name; nothing for an unknown name (and for "Unknown" or "Count").
std::optional<Key> KeyFromName(const std::string& name);

} // namespace Platform
