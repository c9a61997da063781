#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"

#include <vector>

namespace Platform {
class Text;
}

namespace Brakka {

// Shows one of a list of colours on a text: a shop price turns grey when it cannot be paid.
class TextColorSwapper : public Platform::Component {
public:
    // The next colour of the list, round to the first after the last.
    void SwapColors();
    // The same step as SwapColors, leaving the text's colour as it is.
    void IncreaseIndex();
    // Indices outside the list are ignored.
    void SetColor(int index);
    int Current() const { return _current; }

    static void Describe(Platform::Fields<TextColorSwapper>& f);

    Platform::Ref<Platform::Text> _text;
    std::vector<Platform::Color> _colors;

private:
    void Apply();

    int _current = 0;
};

} // namespace Brakka
