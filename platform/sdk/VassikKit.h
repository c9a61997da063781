#pragma once

#include "platform/core/Event.h"
#include "platform/sdk/AdvertShowing.h"
#include "platform/sdk/SdkTypes.h"
#include "platform/sdk/ShowRequest.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace Platform::Sdk {

// A full-screen advert slot of the kit: loads after start-up and again after each showing.
class FullScreenAd {
public:
    explicit FullScreenAd(AdFormat format) : _format(format) {}
    virtual ~FullScreenAd() = default;
    FullScreenAd(FullScreenAd&&) = default;
    FullScreenAd& operator=(FullScreenAd&&) = default;

    // Loaded and allowed to show now.
    bool IsReady();
    bool IsShowing() const { return _showing != nullptr; }
    // Shows the advert for the request. level -1 means "the level the request carries".
    // Every call is answered, on a later frame, by the request's hidden or failed callback.
    void Show(std::shared_ptr<ShowRequest> request, int level);
    // The advert on screen, if any (for page views and tests).
    AdvertShowing* Showing() const { return _showing.get(); }

protected:
    virtual bool ReadyNow() const;
    // Error code for a show that cannot go ahead, 0 when it may.
    virtual int RefuseReason(int level) const;
    virtual void OnFinished() {}

    AdFormat _format;
    bool _loaded = false;
    double _readyAt = 0;

private:
    friend class KitRuntime;
    void Finish(bool watchedToEnd);

    std::unique_ptr<AdvertShowing> _showing;
    std::shared_ptr<ShowRequest> _request;
};

class InterstitialAd : public FullScreenAd {
public:
    InterstitialAd() : FullScreenAd(AdFormat::Interstitial) {}
    // The lowest level that may see interstitials.
    int MinLevel() const;

protected:
    bool ReadyNow() const override;
    int RefuseReason(int level) const override;
    void OnFinished() override;

private:
    friend class KitRuntime;
    double _lastClosedAt = -1e9;
};

class RewardedAd : public FullScreenAd {
public:
    RewardedAd() : FullScreenAd(AdFormat::Rewarded) {}
};

// The banner: a strip at the bottom of the screen, shown until hidden.
class BannerAd {
public:
    bool IsReady();
    bool IsShowing();
    // The banner takes no request: it has no per-showing callbacks.
    void Show(std::shared_ptr<ShowRequest> request = nullptr);
    void Hide();

private:
    friend class KitRuntime;
    bool _loaded = false;
    bool _showing = false;
    double _readyAt = 0;
};

// The publisher's game-services kit: its advert slots, level and custom analytics events, its
// initialised event and the hooks through which other SDKs hear of the events it logs.
class VassikKit {
public:
    static bool IsInitialized();
    // Raised once, on the frame the kit has finished initialising.
    static Event<>& OnInitialized();

    static InterstitialAd& Interstitial();
    static RewardedAd& Rewarded();
    static BannerAd& Banner();

    static void LevelStarted(const KitValue& level, const KitValue& score = {});
    static void LevelComplete(const KitValue& level, const KitValue& score = {});
    static void LevelFailed(const KitValue& level, const KitValue& score = {});
    // Up to three parameter pairs; a pair with an empty name is left out.
    static void LogCustomEvent(const std::string& name, const std::string& param1 = {},
                               const KitValue& value1 = {}, const std::string& param2 = {},
                               const KitValue& value2 = {}, const std::string& param3 = {},
                               const KitValue& value3 = {});

    // Every analytics event the kit logs (game events) and its advert revenue events (user acquisition).
    static Event<const KitEvent&>& OnGameEvent();
    static Event<const KitEvent&>& OnUaEvent();
};

} // namespace Platform::Sdk
