/*
 * Runs a routine that waits for AdsWrapper to allow the banner, then shows it, reports and
 * destroys its own object.
 */
#include "monetisation/ads/BannerAwaiter.h"

#include "monetisation/ads/AdsWrapper.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace Tovel::AdsWrapping {

void BannerAwaiter::Awake() {
    GetGameObject().GetWorld().DontDestroyOnLoad(GetGameObject());
}

void BannerAwaiter::Start() {
    StartRoutine(WaitAndShow());
}

Platform::Routine BannerAwaiter::WaitAndShow() {
    co_await Platform::Wait::NextFrame();
    co_await Platform::Wait::Until([] { return AdsWrapper::CanShowBanner(); });
    AdsWrapper::TryShowBanner();
    if (auto shown = std::move(OnShown)) shown();
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
    OnShown = nullptr;
    GetGameObject().GetWorld().Destroy(GetGameObject());
}

} // namespace Tovel::AdsWrapping
