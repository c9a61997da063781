/*
 * Draws one number between the two bounds in Start and sends it through a wired event; it is not
 * stored, so a listener added afterwards misses it.
 */
#include "easing/SetRandomFloatOnStart.h"

#include "platform/core/Random.h"

namespace Tovel::EasingUtils {

void SetRandomFloatOnStart::Start() {
    setFloat.Invoke(Platform::Random::Range(minValue, maxValue));
}

void SetRandomFloatOnStart::Describe(Platform::Fields<SetRandomFloatOnStart>& f) {
    f.Add("minValue", &SetRandomFloatOnStart::minValue);
    f.Add("maxValue", &SetRandomFloatOnStart::maxValue);
    f.Add("setFloat", &SetRandomFloatOnStart::setFloat);
}

} // namespace Tovel::EasingUtils
