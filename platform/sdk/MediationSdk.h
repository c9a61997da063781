#pragma once

namespace Platform::Sdk {

// The advert mediation SDK under the kit's advert slots. The kit initialises it.
class MediationSdk {
public:
    static bool IsInitialized();
};

} // namespace Platform::Sdk
