#pragma once

#include <string>

namespace Brakka {

// A piece of on-screen text the flow writes to (the UI toolkit's text component provides it).
class TextLabel {
public:
    virtual ~TextLabel() = default;
    virtual void SetText(const std::string& text) = 0;
};

} // namespace Brakka
