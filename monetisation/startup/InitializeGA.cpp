/*
 * Places a copy of the settings template in the world, keeps it across scene loads and only then
 * initialises the analytics SDK. Without a template none of this happens.
 */
#include "monetisation/startup/InitializeGA.h"

#include "platform/core/ContentLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace Tovel::SdkInitialization {

namespace {
void RemoveCloneSuffix(Platform::GameObject& object) {
    std::string name = object.GetName();
    static const std::string suffix = "(Clone)";
    // Searches again after each removal, so "Stats(Clone)(Clone)" ends as "Stats".
    for (auto at = name.find(suffix); at != std::string::npos; at = name.find(suffix))
        name.erase(at, suffix.size());
    object.SetName(name);
}
} // namespace

void InitializeGA::Execute() {
    if (!_gaTemplate) return;
    Platform::GameObject* copy = Platform::Instantiate(_gaTemplate);
    RemoveCloneSuffix(*copy);
    copy->GetWorld().DontDestroyOnLoad(*copy);
    Platform::Sdk::AnalyticsSdk::Initialize();
}

} // namespace Tovel::SdkInitialization
