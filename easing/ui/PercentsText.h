#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

#include <string>

namespace Tovel::EasingUtils {

// Shows a fraction as whole percents, the fraction of a percent dropped: 0.257 shows "25%".
class PercentsText : public Platform::Component {
public:
    Platform::Ref<Platform::Text> _percentsText;

    void OnFloatChanged(float value);

    // The label for a value; floor, so 0.999 is "99%" and -0.001 is "-1%".
    static std::string Format(float value);

    static void Describe(Platform::Fields<PercentsText>& f);
};

} // namespace Tovel::EasingUtils
