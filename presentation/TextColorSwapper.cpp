/*
 * Steps an index through a list of colours and paints a text with the chosen one.
 */
#include "presentation/TextColorSwapper.h"

#include "platform/ui/Text.h"

namespace Brakka {

void TextColorSwapper::Describe(Platform::Fields<TextColorSwapper>& f) {
    f.Add("_text", &TextColorSwapper::_text).Add("_colors", &TextColorSwapper::_colors);
    f.Method("SwapColors", &TextColorSwapper::SwapColors)
        .Method("IncreaseIndex", &TextColorSwapper::IncreaseIndex)
        .Method("SetColor", &TextColorSwapper::SetColor);
}

void TextColorSwapper::SwapColors() {
    IncreaseIndex();
    Apply();
}

void TextColorSwapper::IncreaseIndex() {
    // An empty list has no colour to step to.
    if (_colors.empty()) return;
    // Wraps round: with three colours, index 2 becomes (2 + 1) % 3 = 0.
    _current = (_current + 1) % static_cast<int>(_colors.size());
}

void TextColorSwapper::SetColor(int index) {
    if (index < 0 || index >= static_cast<int>(_colors.size())) return;
    _current = index;
    Apply();
}

void TextColorSwapper::Apply() {
    // The size is checked again because the index starts at 0 even for an empty list, and the
    // public list may have shrunk since the index was set.
    if (_text && _current < static_cast<int>(_colors.size())) _text->SetColor(_colors[_current]);
}

} // namespace Brakka
