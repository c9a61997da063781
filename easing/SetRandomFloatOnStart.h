#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"

namespace Tovel::EasingUtils {

// A float source: when it starts, sends one random value in [minValue, maxValue] to its listeners.
class SetRandomFloatOnStart : public Platform::Component {
public:
    float minValue = 0;
    float maxValue = 0;
    Platform::WiredEvent<float> setFloat;

    float MinValue() const { return minValue; }
    void MinValue(float value) { minValue = value; }
    float MaxValue() const { return maxValue; }
    void MaxValue(float value) { maxValue = value; }
    Platform::WiredEvent<float>& SetFloat() { return setFloat; }

    void Start() override;

    static void Describe(Platform::Fields<SetRandomFloatOnStart>& f);
};

} // namespace Tovel::EasingUtils
