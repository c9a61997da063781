#pragma once

#include <functional>

namespace Tovel::VassikKitCalls {

class FakeAdsScreen;

// Adverts faked on screen in development builds: no time-scale change, no analytics events.
class FakeAds {
public:
    static inline bool FakeRewardReceived = false;

    static bool TryShowFakeInterstitial(std::function<void()> onFinished);
    static bool TryShowFakeRV(std::function<void()> onFinished);
    // Once the screen is no longer showing: runs callback and removes the screen.
    static void WaitUntilHideAndCall(FakeAdsScreen& screen, std::function<void()> callback);
    // The fake screen on show now, if any (for tools and headless runs that press its buttons).
    static FakeAdsScreen* CurrentScreen();

private:
    static FakeAdsScreen* CreateScreen();
};

} // namespace Tovel::VassikKitCalls
