#pragma once

#include "monetisation/startup/InitializationStep.h"
#include "platform/core/Fields.h"
#include "platform/core/RuntimePlatform.h"
#include "platform/sdk/AttributionSdk.h"

#include <string>

namespace Tovel::SdkInitialization {

enum class Environment { Sandbox = 0, Production = 1 };

// Which platform the step acts as. Anything but AsBuilt is honoured only in development builds,
// so that tests on a desktop can walk the start path of a phone.
enum class DevelopmentPlatform { AsBuilt = 0, Android = 1, IPhonePlayer = 2 };

// Starts the attribution SDK once the publisher kit has initialised, with the app token of the
// platform the game runs on.
class InitializeAdjust : public InitializationStep {
public:
    // The tokens are secrets of the build configuration: a non-empty environment variable of
    // these names takes the place of the content value, so that no token needs to be in content.
    static constexpr const char* AndroidTokenVariable = "BRAKKA_ATTRIBUTION_ANDROID_TOKEN";
    static constexpr const char* IosTokenVariable = "BRAKKA_ATTRIBUTION_IOS_TOKEN";

    std::string androidToken;
    std::string iosToken;
    Environment environment = Environment::Production;
    bool initAdjustPurchase = true; // carried for the build; nothing reads it
    DevelopmentPlatform _developmentPlatform = DevelopmentPlatform::AsBuilt;

    // The attribution start has been attempted (also when it was skipped).
    static bool initialized;
    static Platform::Sdk::AttributionEnvironment adjEnvironment;
    static Platform::Sdk::AttributionEnvironment CurrentEnvironment() { return adjEnvironment; }

    void Execute() override;
    void Initialize();
    void InitAdjust(const std::string& token);
    // The platform the step acts as.
    Platform::RuntimePlatform RunningPlatform() const;
    static void ResetRunState();

    static void Describe(Platform::Fields<InitializeAdjust>& f) {
        f.Add("androidToken", &InitializeAdjust::androidToken)
            .Add("iosToken", &InitializeAdjust::iosToken)
            .Add("environment", &InitializeAdjust::environment)
            .Add("initAdjustPurchase", &InitializeAdjust::initAdjustPurchase)
            .Add("_developmentPlatform", &InitializeAdjust::_developmentPlatform);
    }

private:
    std::string Token(const std::string& fromContent, const char* variable) const;
};

} // namespace Tovel::SdkInitialization
