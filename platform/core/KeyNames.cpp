/*
 * Translates key codes to text names and back through one table indexed by a key's numeric value,
 * so both directions agree.
 */
#include "platform/core/KeyNames.h"

#include <array>

namespace Platform {

namespace {
// Entry order must match the Key enum, since position is the only link between them. Key::Count
// fixes the size, so a new key needs its name here: a shorter list leaves null pointers at the
// end.
constexpr std::array<const char*, static_cast<int>(Key::Count)> kNames = {
    "Unknown",   "A",          "B",           "C",
    "D",         "E",          "F",           "G",
    "H",         "I",          "J",           "K",
    "L",         "M",          "N",           "O",
    "P",         "Q",          "R",           "S",
    "T",         "U",          "V",           "W",
    "X",         "Y",          "Z",           "Digit0",
    "Digit1",    "Digit2",     "Digit3",      "Digit4",
    "Digit5",    "Digit6",     "Digit7",      "Digit8",
    "Digit9",    "Space",      "Return",      "Escape",
    "Tab",       "Backspace",  "LeftControl", "RightControl",
    "LeftShift", "RightShift", "LeftAlt",     "RightAlt",
    "LeftArrow", "RightArrow", "UpArrow",     "DownArrow",
    "F1",        "F2",         "F3",          "F4",
    "F5",        "F6",         "F7",          "F8",
    "F9",        "F10",        "F11",         "F12"};
} // namespace

const char* KeyName(Key key) {
    const int i = static_cast<int>(key);
    return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[i] : "Unknown";
}

std::optional<Key> KeyFromName(const std::string& name) {
    // Starts at 1 so that the text "Unknown" does not match entry 0.
    for (int i = 1; i < static_cast<int>(kNames.size()); ++i) {
        if (name == kNames[i]) return static_cast<Key>(i);
    }
    return std::nullopt;
}

} // namespace Platform
