#pragma once

namespace Platform {

// The kind of device the program runs on, as SDKs that differ per store need to know it.
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

// The platform this binary was built for.
RuntimePlatform CurrentPlatform();
// Its name as logs and SDK records show it ("LinuxPlayer", "Android", ...).
const char* PlatformName(RuntimePlatform platform);

} // namespace Platform
