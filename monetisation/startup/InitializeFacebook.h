#pragma once

#include "monetisation/startup/InitializationStep.h"
#include "platform/core/Event.h"

namespace Tovel::SdkInitialization {

// Starts the social SDK once the publisher kit has initialised.
class InitializeFacebook : public InitializationStep {
public:
    static Platform::Event<>& OnInitializeStarted();
    static Platform::Event<>& OnInitialized();
    static bool IsInitialized;

    void Execute() override;
    void InitFacebook();
    void FBInitialized();
    static void ResetRunState();
};

} // namespace Tovel::SdkInitialization
