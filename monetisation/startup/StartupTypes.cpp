/*
 * Ties the start-up chain to the platform in two separate calls. RegisterStartupTypes gives the
 * global registry the names of the enumerations, the chain and its steps, and AddStartupHook adds
 * a hook that loads and runs the chain through InitializeSDK.
 */
#include "monetisation/startup/StartupTypes.h"

#include "monetisation/startup/BindAdjustEvents.h"
#include "monetisation/startup/BindFBEvents.h"
#include "monetisation/startup/BindFirebaseEvents.h"
#include "monetisation/startup/InitializeAdjust.h"
#include "monetisation/startup/InitializeFacebook.h"
#include "monetisation/startup/InitializeGA.h"
#include "monetisation/startup/InitializeSDK.h"
#include "monetisation/startup/SdkInitializer.h"
#include "monetisation/startup/SetATEStatus.h"
#include "platform/core/StartupHooks.h"
#include "platform/core/TypeRegistry.h"

namespace Tovel::SdkInitialization {

void RegisterStartupTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    // The numbers repeat the values in the enum declarations, so both places must change together;
    // SetAteOrder 1, for example, is OnFbInitComplete in each.
    registry.RegisterEnum<Environment>({{"Sandbox", 0}, {"Production", 1}});
    registry.RegisterEnum<DevelopmentPlatform>({{"AsBuilt", 0}, {"Android", 1}, {"IPhonePlayer", 2}});
    registry.RegisterEnum<SetAteOrder>({{"OnFbInitStart", 0}, {"OnFbInitComplete", 1}});
    registry.RegisterAsset<SdkInitializer>("SdkInitializer");
    registry.RegisterAsset<InitializationStep>("InitializationStep");
    registry.RegisterAsset<InitializeGA>("InitializeGA");
    registry.RegisterAsset<InitializeAdjust>("InitializeAdjust");
    registry.RegisterAsset<InitializeFacebook>("InitializeFacebook");
    registry.RegisterAsset<SetATEStatus>("SetATEStatus");
    registry.RegisterAsset<BindAnalyticsToVassikKit>("BindAnalyticsToVassikKit");
    registry.RegisterAsset<BindAdjustEvents>("BindAdjustEvents");
    registry.RegisterAsset<BindFBEvents>("BindFBEvents");
    registry.RegisterAsset<BindFirebaseEvents>("BindFirebaseEvents");
}

void AddStartupHook() {
    // The chain asset is loaded when the hook runs, so RegisterStartupTypes has to come before
    // that for its type names to be known.
    Platform::StartupHooks::Add([] { InitializeSDK::Initialize(); });
}

} // namespace Tovel::SdkInitialization
