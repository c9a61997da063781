/*
 * Runs a fake advert by copying the screen template, opening one page and starting a routine on
 * the screen that waits for it to close. Both requests return false, without calling the callback,
 * when the settings forbid fakes or no screen can be made. On true, the callback is left to the
 * routine.
 */
#include "monetisation/calls/FakeAds.h"

#include "monetisation/calls/FakeAdsScreen.h"
#include "monetisation/calls/VassikKitCallsSettings.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Tovel::VassikKitCalls {

namespace {
Platform::Ref<FakeAdsScreen> s_current;

// The callback is taken by value because the coroutine goes on after the caller has returned.
Platform::Routine WaitForHide(FakeAdsScreen* screen, std::function<void()> callback) {
    co_await Platform::Wait::Until([screen] { return !screen->IsShowing; });
    // The callback goes before the removal: the rewarded one still reads the reward from the
    // screen.
    if (callback) callback();
    screen->GetGameObject().GetWorld().Destroy(screen->GetGameObject());
}
} // namespace

FakeAdsScreen* FakeAds::CreateScreen() {
    auto source = VassikKitCallsSettings::GetFakeAdsScreenTemplate();
    if (!source) {
        Platform::Log::Error("Can't find the FakeAdsScreen template in Resources");
        return nullptr;
    }
    Platform::GameObject* copy = Platform::Instantiate(source);
    FakeAdsScreen* screen = copy ? copy->GetComponent<FakeAdsScreen>() : nullptr;
    if (!screen) Platform::Log::Error("The FakeAdsScreen template has no FakeAdsScreen at its root");
    s_current = screen;
    return screen;
}

bool FakeAds::TryShowFakeInterstitial(std::function<void()> onFinished) {
    if (!VassikKitCallsSettings::FakeAdsCanBeShown()) return false;
    FakeAdsScreen* screen = CreateScreen();
    if (!screen) return false;
    // Sets IsShowing before the routine starts; otherwise the wait would be over at once.
    screen->ShowInterstitial();
    WaitUntilHideAndCall(*screen, std::move(onFinished));
    return true;
}

bool FakeAds::TryShowFakeRV(std::function<void()> onFinished) {
    // Cleared before any return, so a refused request cannot show the reward of an earlier one.
    FakeRewardReceived = false;
    if (!VassikKitCallsSettings::FakeAdsCanBeShown()) return false;
    FakeAdsScreen* screen = CreateScreen();
    if (!screen) return false;
    screen->ShowRewarded();
    Platform::Ref<FakeAdsScreen> ref(screen);
    WaitUntilHideAndCall(*screen, [ref, onFinished = std::move(onFinished)] {
        // Stored ahead of onFinished, which may ask for the result through Ads::IsRewardReceived.
        if (ref) FakeRewardReceived = ref->RewardRecieved;
        if (onFinished) onFinished();
    });
    return true;
}

void FakeAds::WaitUntilHideAndCall(FakeAdsScreen& screen, std::function<void()> callback) {
    screen.StartRoutine(WaitForHide(&screen, std::move(callback)));
}

FakeAdsScreen* FakeAds::CurrentScreen() {
    FakeAdsScreen* screen = s_current.Get();
    return screen && screen->IsShowing ? screen : nullptr;
}

} // namespace Tovel::VassikKitCalls
