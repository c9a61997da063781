/*
 * Picks the platform by preprocessor tests when the program is built, and turns platform values
 * into fixed names.
 */
#include "platform/core/RuntimePlatform.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Platform {

RuntimePlatform CurrentPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    // TARGET_OS_IPHONE comes from TargetConditionals.h; without that include the test would count
    // as 0 and choose OSXPlayer.
    return RuntimePlatform::IPhonePlayer;
#else
    return RuntimePlatform::OSXPlayer;
#endif
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#else
    // Every target not matched above is reported as Linux.
    return RuntimePlatform::LinuxPlayer;
#endif
}

const char* PlatformName(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::LinuxPlayer:
        return "LinuxPlayer";
    case RuntimePlatform::WindowsPlayer:
        return "WindowsPlayer";
    case RuntimePlatform::OSXPlayer:
        return "OSXPlayer";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

} // namespace Platform
