/*
 * Builds the table of key names that content may use for Key values and hands it to the type
 * registry. Letters, digits and function keys are generated by counting, the rest are listed by
 * hand.
 */
#include "platform/core/CoreTypes.h"

#include "platform/core/Input.h"
#include "platform/core/TypeRegistry.h"

#include <string>

namespace Platform {

namespace {
// The three loops count up from Key::A, Key::Digit0 and Key::F1, so those runs of Key must stay
// consecutive: i = 2 pairs "C" with Key::A + 2.
std::vector<std::pair<std::string, int>> KeyNames() {
    std::vector<std::pair<std::string, int>> names;
    auto add = [&](const std::string& name, Key key) { names.emplace_back(name, static_cast<int>(key)); };
    add("None", Key::Unknown);
    for (int i = 0; i < 26; ++i)
        add(std::string(1, static_cast<char>('A' + i)), static_cast<Key>(static_cast<int>(Key::A) + i));
    for (int i = 0; i < 10; ++i) {
        add("Alpha" + std::to_string(i), static_cast<Key>(static_cast<int>(Key::Digit0) + i));
    }
    // Names start at 1 while the offset starts at 0: i = 0 gives "F1" and i = 11 gives "F12".
    for (int i = 0; i < 12; ++i)
        add("F" + std::to_string(i + 1), static_cast<Key>(static_cast<int>(Key::F1) + i));
    add("Space", Key::Space);
    add("Return", Key::Return);
    add("Escape", Key::Escape);
    add("Tab", Key::Tab);
    add("Backspace", Key::Backspace);
    add("LeftControl", Key::LeftControl);
    add("RightControl", Key::RightControl);
    add("LeftShift", Key::LeftShift);
    add("RightShift", Key::RightShift);
    add("LeftAlt", Key::LeftAlt);
    add("RightAlt", Key::RightAlt);
    add("LeftArrow", Key::LeftArrow);
    add("RightArrow", Key::RightArrow);
    add("UpArrow", Key::UpArrow);
    add("DownArrow", Key::DownArrow);
    return names;
}
} // namespace

void RegisterCoreTypes() {
    TypeRegistry::Global().RegisterEnum<Key>(KeyNames());
}

} // namespace Platform
