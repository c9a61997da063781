/*
 * Loads the chain asset, holds it in a function-local static and runs it.
 */
#include "monetisation/startup/InitializeSDK.h"

#include "monetisation/startup/InitializeAdjust.h"
#include "monetisation/startup/InitializeFacebook.h"
#include "monetisation/startup/SdkInitializer.h"
#include "platform/core/Resources.h"

namespace Tovel::SdkInitialization {

namespace {
std::shared_ptr<SdkInitializer>& Kept() {
    static std::shared_ptr<SdkInitializer> initializer;
    return initializer;
}
} // namespace

void InitializeSDK::Initialize() {
    auto initializer = Platform::Resources::Load<SdkInitializer>(initializerPath);
    if (!initializer) return;
    // Stored before the run, so a step that calls Current() while executing already gets the
    // chain.
    Kept() = initializer;
    initializer->Initialize();
}

std::shared_ptr<SdkInitializer> InitializeSDK::Current() {
    return Kept();
}

void InitializeSDK::Reset() {
    Kept() = nullptr;
    // These steps keep static state, which would outlive the released chain.
    InitializeAdjust::ResetRunState();
    InitializeFacebook::ResetRunState();
}

} // namespace Tovel::SdkInitialization
