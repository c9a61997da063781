#pragma once

#include "platform/sdk/SdkTypes.h"

#include <string>

namespace Platform::Sdk {

// A full-screen advert that is on screen now. A page view shows it and turns the player's
// buttons into RequestClose and Click; the kit ends it on the next frame.
class AdvertShowing {
public:
    AdvertShowing(AdFormat format, std::string adId, std::string placement, float duration, float closeDelay,
                  double startedAt);

    AdFormat Format() const { return _format; }
    const std::string& AdId() const { return _adId; }
    const std::string& Placement() const { return _placement; }
    float Duration() const { return _duration; }
    // Real seconds since the advert appeared.
    float Elapsed() const;
    // The countdown the page shows: seconds until the advert has run its length (0 after).
    float Remaining() const;
    // A rewarded video grants its reward only when watched to here.
    bool WatchedToEnd() const;
    // An interstitial may be closed once its countdown has passed; a rewarded video at any time
    // (closing early forfeits the reward).
    bool CanClose() const;
    // Seconds until an interstitial's close button appears (0 once it has).
    float CloseDelayLeft() const;

    // The player pressed close; ignored while CanClose() is false.
    void RequestClose();
    bool CloseRequested() const { return _closeRequested; }
    // The player tapped the advert itself.
    void Click();
    int TakeClicks();

private:
    AdFormat _format;
    std::string _adId;
    std::string _placement;
    float _duration;
    float _closeDelay;
    double _startedAt;
    bool _closeRequested = false;
    int _pendingClicks = 0;
};

// What puts the stand-in adverts on screen on a desktop: the full-screen house advert page with
// its countdown and close button, and the banner strip. Headless runs have none; their adverts
// end by themselves once they have run their length.
class AdvertPageView {
public:
    virtual ~AdvertPageView() = default;
    virtual void Open(AdvertShowing& showing) = 0;
    // Every frame while the page is open (countdown, animation).
    virtual void Refresh(AdvertShowing& showing) = 0;
    virtual void Close() = 0;
    virtual void SetBannerVisible(bool visible) = 0;
};

} // namespace Platform::Sdk
