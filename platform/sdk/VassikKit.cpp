/*
 * Drives the kit's start-up, advert slots and analytics events from one shared state.
 * KitRuntime::Tick moves it forward: it ends initialisation when due, marks slots loaded, relays
 * clicks and ends showings. A full-screen Show either refuses with an error code or opens an
 * AdvertShowing, and posts the callback for either outcome to SdkRuntime. Finish later raises the
 * reward and hidden callbacks and sets the time of the next load. Level and custom events are
 * logged first, then raised to listeners.
 */
#include "platform/sdk/VassikKit.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/KitRuntime.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/sdk/SdkEventLog.h"
#include "platform/sdk/SdkRuntime.h"

namespace Platform::Sdk {

namespace {
constexpr const char* kSdk = "vassikkit";
// Seconds of tolerance in the due-time tests below, so a clock a rounding error short still
// counts: for a due time of 1.5, a reading of 1.499995 passes.
constexpr double kClockSlack = 1e-5;

// Error codes of refused shows, as the kit reports them to the failed callback.
constexpr int kNotInitialized = -1;
constexpr int kAlreadyShowing = -23;
constexpr int kNotReady = -24;
constexpr int kBelowMinLevel = -25;

struct KitState {
    bool initialized = false;
    bool mediationInitialized = false;
    int nextAdId = 1;
    Event<> onInitialized;
    Event<const KitEvent&> onGameEvent;
    Event<const KitEvent&> onUaEvent;
    InterstitialAd interstitial;
    RewardedAd rewarded;
    BannerAd banner;
};

KitState& State() {
    static KitState state;
    return state;
}

double Now() {
    return Time::RealtimeSinceStartup();
}

std::string Call(AdFormat format, const char* what) {
    return std::string(ToString(format)) + "." + what;
}

// The two full-screen slots share one screen, so a showing in either blocks both.
bool AnyFullScreenShowing() {
    return State().interstitial.IsShowing() || State().rewarded.IsShowing();
}

void LogLevelEvent(const char* call, const char* eventName, const KitValue& level, const KitValue& score) {
    SdkEventLog::Append(kSdk, call, {{"level", ToJson(level)}, {"score", ToJson(score)}});
    KitEvent event{eventName, {{"level", level}}};
    // An unset score is logged but left out of the event, so listeners must check that "score" is
    // there.
    if (!std::holds_alternative<std::monostate>(score)) event.Parameters["score"] = score;
    State().onGameEvent.Raise(event);
}
} // namespace

// --- full-screen adverts ----------------------------------------------------------------------

bool FullScreenAd::IsReady() {
    // ReadyNow is the unlogged test that the kit's own checks use, so only outside queries add an
    // entry to the log.
    const bool ready = ReadyNow();
    SdkEventLog::AppendQuery(kSdk, Call(_format, "isReady"), ready);
    return ready;
}

bool FullScreenAd::ReadyNow() const {
    return State().initialized && _loaded && !_showing;
}

// The order decides which code is reported. A slot on screen is also not ready, so testing
// readiness first would turn its -23 into -24.
int FullScreenAd::RefuseReason(int /*level*/) const {
    if (!State().initialized) return kNotInitialized;
    if (AnyFullScreenShowing()) return kAlreadyShowing;
    // A virtual call: for an interstitial it also covers the pacing interval.
    if (!ReadyNow()) return kNotReady;
    return 0;
}

void FullScreenAd::Show(std::shared_ptr<ShowRequest> request, int level) {
    SdkEventLog::Append(kSdk, Call(_format, "show"),
                        {{"request", request ? request->GetId() : 0},
                         {"level", level},
                         {"placement", request ? request->GetPlacement() : ""}});
    if (!request) {
        Log::Warning("VassikKit: a full-screen advert was asked to show without a request");
        return;
    }
    // A level of 0 or more wins over the request's own. If neither gives one it stays -1, which
    // skips the minimum-level test. With a minimum of 5, a level of -1 and a request carrying 3,
    // the result is 3 and an otherwise ready interstitial is refused with -25.
    const int effectiveLevel = level >= 0 ? level : request->GetLevel().value_or(-1);
    const int reason = RefuseReason(effectiveLevel);
    const AdFormat format = _format;
    if (reason != 0) {
        // Posted rather than raised here, so the caller is out of Show before its failed callback
        // runs. The captured shared_ptr keeps the request alive until then.
        SdkRuntime::Post([request, reason, format] {
            SdkEventLog::Append(
                kSdk, "onAdFailedToDisplay",
                {{"format", ToString(format)}, {"request", request->GetId()}, {"errorCode", reason}});
            request->OnAdFailedToDisplay.Raise("", reason);
        });
        return;
    }
    const StandInSettings& settings = SdkRuntime::Settings();
    const bool rewarded = _format == AdFormat::Rewarded;
    // Both formats draw on one counter, and refused shows use up no number.
    const std::string adId =
        std::string("house-") + ToString(_format) + "-" + std::to_string(State().nextAdId++);
    _showing = std::make_unique<AdvertShowing>(_format, adId, request->GetPlacement(),
                                               rewarded ? settings._rewardedDuration
                                                        : settings._interstitialDuration,
                                               rewarded ? 0.0f : settings._interstitialCloseDelay, Now());
    _request = request;
    // The load is spent now, but _readyAt keeps its old, past time until Finish. AdvanceLoading
    // skips a slot that is showing, or it would reload at once.
    _loaded = false;
    if (AdvertPageView* view = SdkRuntime::PageView()) view->Open(*_showing);
    // Captures copies instead of the slot, whose _showing and _request may be empty again by the
    // time this runs.
    SdkRuntime::Post([request, adId, format] {
        SdkEventLog::Append(kSdk, "onAdDisplayed",
                            {{"format", ToString(format)}, {"request", request->GetId()}, {"adId", adId}});
        request->OnAdDisplayed.Raise(adId);
        State().onUaEvent.Raise(KitEvent{
            "ad_impression", {{"format", ToString(format)}, {"placement", request->GetPlacement()}}});
    });
}

void FullScreenAd::Finish(bool watchedToEnd) {
    // Both are emptied before any callback runs, so the slot no longer counts as showing: a
    // rewarded advert's hidden callback can show an interstitial that is ready. The locals keep
    // the advert id and the request alive to the end.
    auto showing = std::move(_showing);
    auto request = std::move(_request);
    if (AdvertPageView* view = SdkRuntime::PageView()) view->Close();
    // With a load time of 1, an advert closed at 40 s can load again from 41 s.
    _readyAt = Now() + SdkRuntime::Settings()._loadTime;
    OnFinished();
    const std::string& adId = showing->AdId();
    // The reward is raised before the hidden callback, so a listener acting on the close already
    // knows whether it was earned.
    if (_format == AdFormat::Rewarded && watchedToEnd) {
        const MediationReward reward{"Reward", SdkRuntime::Settings()._rewardAmount};
        SdkEventLog::Append(kSdk, "onAdReceivedReward",
                            {{"format", ToString(_format)},
                             {"request", request->GetId()},
                             {"adId", adId},
                             {"label", reward.Label},
                             {"amount", reward.Amount}});
        request->OnAdReceivedReward.Raise(adId, reward);
    }
    SdkEventLog::Append(kSdk, "onAdHidden",
                        {{"format", ToString(_format)}, {"request", request->GetId()}, {"adId", adId}});
    request->OnAdHidden.Raise(adId);
}

int InterstitialAd::MinLevel() const {
    return SdkRuntime::Settings()._interstitialMinLevel;
}

// Being loaded is not enough. With an interval of 30 and a load time of 1, an interstitial closed
// at 100 s is loaded from 101 s but ready only from 130 s. The far-past start value of
// _lastClosedAt lets the first one through.
bool InterstitialAd::ReadyNow() const {
    return FullScreenAd::ReadyNow() &&
           Now() + kClockSlack >= _lastClosedAt + SdkRuntime::Settings()._minInterstitialInterval;
}

// The level comes last, so it is reported only when nothing else stands in the way. IsReady knows
// no level, so it can return true for a show that is then refused here.
int InterstitialAd::RefuseReason(int level) const {
    const int reason = FullScreenAd::RefuseReason(level);
    if (reason != 0) return reason;
    if (level >= 0 && level < MinLevel()) return kBelowMinLevel;
    return 0;
}

void InterstitialAd::OnFinished() {
    _lastClosedAt = Now();
}

// --- banner ------------------------------------------------------------------------------------

bool BannerAd::IsReady() {
    const bool ready = State().initialized && _loaded;
    SdkEventLog::AppendQuery(kSdk, "banner.isReady", ready);
    return ready;
}

bool BannerAd::IsShowing() {
    SdkEventLog::AppendQuery(kSdk, "banner.isShowing", _showing);
    return _showing;
}

void BannerAd::Show(std::shared_ptr<ShowRequest> request) {
    SdkEventLog::Append(kSdk, "banner.show", {{"request", request ? request->GetId() : 0}});
    // A call that comes too early is dropped, not kept for when the banner has loaded, and the
    // request gets no callback.
    if (!State().initialized || !_loaded || _showing) return;
    _showing = true;
    if (AdvertPageView* view = SdkRuntime::PageView()) view->SetBannerVisible(true);
}

void BannerAd::Hide() {
    SdkEventLog::Append(kSdk, "banner.hide");
    if (!_showing) return;
    _showing = false;
    if (AdvertPageView* view = SdkRuntime::PageView()) view->SetBannerVisible(false);
}

// --- the kit -----------------------------------------------------------------------------------

bool VassikKit::IsInitialized() {
    SdkEventLog::AppendQuery(kSdk, "isInitialized", State().initialized);
    return State().initialized;
}

Event<>& VassikKit::OnInitialized() {
    return State().onInitialized;
}
InterstitialAd& VassikKit::Interstitial() {
    return State().interstitial;
}
RewardedAd& VassikKit::Rewarded() {
    return State().rewarded;
}
BannerAd& VassikKit::Banner() {
    return State().banner;
}
Event<const KitEvent&>& VassikKit::OnGameEvent() {
    return State().onGameEvent;
}
Event<const KitEvent&>& VassikKit::OnUaEvent() {
    return State().onUaEvent;
}

void VassikKit::LevelStarted(const KitValue& level, const KitValue& score) {
    LogLevelEvent("levelStarted", "level_start", level, score);
}
void VassikKit::LevelComplete(const KitValue& level, const KitValue& score) {
    LogLevelEvent("levelComplete", "level_complete", level, score);
}
void VassikKit::LevelFailed(const KitValue& level, const KitValue& score) {
    LogLevelEvent("levelFailed", "level_fail", level, score);
}

void VassikKit::LogCustomEvent(const std::string& name, const std::string& param1, const KitValue& value1,
                               const std::string& param2, const KitValue& value2, const std::string& param3,
                               const KitValue& value3) {
    KitEvent event{name, {}};
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    // A repeated name keeps the later value: with param1 and param3 both "x", value3 goes out.
    for (const auto& [param, value] : {std::pair{&param1, &value1}, {&param2, &value2}, {&param3, &value3}}) {
        if (param->empty()) continue;
        event.Parameters[*param] = *value;
        parameters[*param] = ToJson(*value);
    }
    SdkEventLog::Append(kSdk, "logCustomEvent", {{"name", name}, {"parameters", parameters}});
    State().onGameEvent.Raise(event);
}

bool MediationSdk::IsInitialized() {
    SdkEventLog::AppendQuery("mediation", "isInitialized", State().mediationInitialized);
    return State().mediationInitialized;
}

// --- runtime -----------------------------------------------------------------------------------

namespace {
// Gets the slot's fields as arguments because they are protected, and KitRuntime is the friend
// that can reach them.
void AdvanceLoading(FullScreenAd& ad, bool& loaded, double readyAt, AdFormat format) {
    if (loaded || ad.IsShowing() || Now() + kClockSlack < readyAt) return;
    loaded = true;
    SdkEventLog::Append(kSdk, Call(format, "loaded"));
}
} // namespace

void KitRuntime::Tick() {
    KitState& s = State();
    if (!s.initialized) {
        if (Now() + kClockSlack < SdkRuntime::InitializeAt()) return;
        // The kit brings up the mediation SDK first, then announces itself.
        s.mediationInitialized = true;
        s.initialized = true;
        // Loading counts from this moment. With _readyAt left at its initial 0, the slots would
        // load in this same tick.
        const double readyAt = Now() + SdkRuntime::Settings()._loadTime;
        s.interstitial._readyAt = s.rewarded._readyAt = s.banner._readyAt = readyAt;
        SdkEventLog::Append(kSdk, "onInitialized");
        // Raised after the flags and ready times are set, so a listener already finds the kit
        // initialised, though no advert has loaded yet.
        s.onInitialized.Raise();
    }
    for (FullScreenAd* ad :
         {static_cast<FullScreenAd*>(&s.interstitial), static_cast<FullScreenAd*>(&s.rewarded)}) {
        AdvanceLoading(*ad, ad->_loaded, ad->_readyAt, ad->_format);
        AdvertShowing* showing = ad->_showing.get();
        if (!showing) continue;
        // Raises one callback per click, ahead of the close test, so clicks taken in the closing
        // tick still come before the hidden callback.
        for (int clicks = showing->TakeClicks(); clicks > 0; --clicks) {
            SdkEventLog::Append(kSdk, "onAdClicked",
                                {{"format", ToString(ad->_format)}, {"adId", showing->AdId()}});
            ad->_request->OnAdClicked.Raise(showing->AdId());
        }
        AdvertPageView* view = SdkRuntime::PageView();
        if (view) view->Refresh(*showing);
        // Without a page view, reaching the end is enough to close the advert; with one, a close
        // must be requested. Finish destroys the showing, so nothing after it may use that
        // pointer.
        if (showing->CloseRequested() || (!view && showing->WatchedToEnd()))
            ad->Finish(showing->WatchedToEnd());
    }
    // Happens once per run: hiding the banner leaves it loaded, so it can be shown again at once.
    if (!s.banner._loaded && Now() + kClockSlack >= s.banner._readyAt) {
        s.banner._loaded = true;
        SdkEventLog::Append(kSdk, "banner.loaded");
    }
}

// Assigns over the same static object, so references handed out by VassikKit still point to the
// live slots.
void KitRuntime::Reset() {
    State() = KitState{};
}

} // namespace Platform::Sdk
