#include "easing/ui/PercentsText.h"

#include <cmath>
#include <cstdio>

namespace Tovel::EasingUtils {

std::string PercentsText::Format(float value) {
    // Printed from a double so that huge or non-finite values cannot overflow an integer; adding
    // zero turns a negative zero into a plain one.
    const double percents = std::floor(value * 100.0f) + 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.0f%%", percents);
    return text;
}

void PercentsText::OnFloatChanged(float value) {
    if (_percentsText) _percentsText->SetText(Format(value));
}

void PercentsText::Describe(Platform::Fields<PercentsText>& f) {
    f.Add("_percentsText", &PercentsText::_percentsText);
    f.Method("OnFloatChanged", &PercentsText::OnFloatChanged);
}

} // namespace Tovel::EasingUtils
