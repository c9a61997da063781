#pragma once

namespace Platform::Sdk {

// The kit's side of the runtime: what SdkRuntime drives every frame. Internal to the stand-ins.
class KitRuntime {
public:
    static void Tick();
    static void Reset();
};

} // namespace Platform::Sdk
