/*
 * Starts the attribution SDK once the kit reports that it is initialised. Execute only subscribes;
 * Initialize then picks the environment, the platform and that platform's token, and InitAdjust
 * does the start. The static flag initialized is shared by all instances and is what
 * BindAdjustEvents reads to let its events go.
 */
#include "monetisation/startup/InitializeAdjust.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StartupHooks.h"
#include "platform/core/World.h"
#include "platform/sdk/VassikKit.h"

#include <cstdlib>

namespace Tovel::SdkInitialization {

using Platform::Sdk::AttributionEnvironment;

bool InitializeAdjust::initialized = false;
AttributionEnvironment InitializeAdjust::adjEnvironment = AttributionEnvironment::Production;

namespace {
const char* EnvironmentName(AttributionEnvironment environment) {
    return environment == AttributionEnvironment::Production ? "Production" : "Sandbox";
}
} // namespace

void InitializeAdjust::Execute() {
    Platform::Sdk::VassikKit::OnInitialized().Subscribe(this, [this] { Initialize(); });
}

void InitializeAdjust::Initialize() {
    Platform::Sdk::VassikKit::OnInitialized().Unsubscribe(this);
    // A second step, or a second notice, ends here without starting the SDK again.
    if (initialized) return;
    // Any setting other than Production gives the sandbox.
    adjEnvironment = environment == Environment::Production ? AttributionEnvironment::Production
                                                            : AttributionEnvironment::Sandbox;
    const Platform::RuntimePlatform platform = RunningPlatform();
    if (platform == Platform::RuntimePlatform::Android) {
        InitAdjust(Token(androidToken, AndroidTokenVariable));
    } else if (platform == Platform::RuntimePlatform::IPhonePlayer) {
        InitAdjust(Token(iosToken, IosTokenVariable));
    } else {
        Platform::Log::Info(
            std::string("InitializeAdjust: Preventing initializing adjust on current platform: ") +
            Platform::PlatformName(platform));
    }
    // Set on every path, also when the platform is not supported or the token was empty, so it
    // means that the attempt is over, not that the SDK runs.
    initialized = true;
}

void InitializeAdjust::InitAdjust(const std::string& token) {
    Platform::Log::Info(std::string("AdjustInterface: Initializing Adjust with ") +
                        EnvironmentName(adjEnvironment) + " environment");
    // Tested before the object is created, so a skipped start leaves nothing in the world.
    if (token.empty()) {
        Platform::Log::Error("Initialize Adjust: AppToken is empty, skipping initialization");
        return;
    }
    Platform::Sdk::AttributionConfig config(token, adjEnvironment, /*allowSuppressLogLevel=*/true);
    config.SetLogLevel(Platform::Sdk::AttributionLogLevel::Info);
    config.SetSendInBackground(true);
    // The SDK's component is put in the world before Start is called.
    Platform::GameObject& object = Platform::Engine::Current().GetWorld().CreateObject("Adjust");
    object.AddComponent<Platform::Sdk::AttributionSdkComponent>();
    Platform::Sdk::AttributionSdk::Start(config);
}

Platform::RuntimePlatform InitializeAdjust::RunningPlatform() const {
    // The development setting can make a desktop run act as Android or iOS; with any other value,
    // or in a release build, the real platform counts.
    if (Platform::Build::IsDevelopment()) {
        if (_developmentPlatform == DevelopmentPlatform::Android) return Platform::RuntimePlatform::Android;
        if (_developmentPlatform == DevelopmentPlatform::IPhonePlayer)
            return Platform::RuntimePlatform::IPhonePlayer;
    }
    return Platform::CurrentPlatform();
}

std::string InitializeAdjust::Token(const std::string& fromContent, const char* variable) const {
    const char* fromEnvironment = std::getenv(variable);
    // A variable that is set and not empty wins over the token from content; an empty one counts
    // as unset.
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return fromContent;
}

void InitializeAdjust::ResetRunState() {
    // Lets Initialize do its work again, but Execute has to subscribe anew first, because
    // Initialize gave up its subscription.
    initialized = false;
    adjEnvironment = AttributionEnvironment::Production;
}

} // namespace Tovel::SdkInitialization
