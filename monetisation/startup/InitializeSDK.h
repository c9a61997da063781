#pragma once

#include <memory>

namespace Tovel::SdkInitialization {

class SdkInitializer;

// The start-up hook's side of the chain: loads the chain's settings asset and runs it.
class InitializeSDK {
public:
    static constexpr const char* initializerPath = "SdkInitializer";

    // Without the asset nothing starts and nothing is forwarded. The chain is kept for the rest
    // of the run, since its steps stay subscribed to the kit.
    static void Initialize();
    // The chain that ran, if any.
    static std::shared_ptr<SdkInitializer> Current();
    // Forgets the chain and every step's run-wide state (a fresh application run).
    static void Reset();
};

} // namespace Tovel::SdkInitialization
