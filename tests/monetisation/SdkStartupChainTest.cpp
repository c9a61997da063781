#include "monetisation/startup/BindAdjustEvents.h"
#include "monetisation/startup/BindFBEvents.h"
#include "monetisation/startup/InitializeAdjust.h"
#include "monetisation/startup/InitializeFacebook.h"
#include "monetisation/startup/InitializeSDK.h"
#include "monetisation/startup/SdkInitializer.h"
#include "monetisation/startup/SetATEStatus.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/StartupHooks.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/SocialSdk.h"
#include "platform/sdk/VassikKit.h"
#include "tests/monetisation/MonetisationFixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

using namespace Platform::Sdk;
using namespace Tovel::SdkInitialization;

namespace Testing {
namespace {

constexpr const char* kContentToken = "tok-content-5551"; // tests/content/monetisation/.../InitializeAdjust
// Compared with the log word for word, so it has to change together with the step's message.
constexpr const char* kEmptyTokenError = "Initialize Adjust: AppToken is empty, skipping initialization";

// A binder that forwards to a list and fails on events named "bad".
class ListBinder : public BindAnalyticsToVassikKit {
public:
    std::vector<std::string> forwarded;
    // Ready from the start, so no event has to wait for an SDK.
    bool IsReadyToFireEvents() override { return true; }
    void LogEvent(const KitEvent& event) override {
        // Thrown before the name is stored, so the list holds only events that were really
        // forwarded.
        if (event.Name == "bad") throw std::runtime_error("cannot send bad");
        forwarded.push_back(event.Name);
    }
};

// Adds a one-second social delay to the base fixture, long enough for tests to act between the
// kit's start and the social SDK's.
class SdkStartupChainTest : public MonetisationTest {
protected:
    SdkStartupChainTest() {
        InitializeSDK::Reset();
        settings->_socialInitDelay = 1.0f;
    }
    ~SdkStartupChainTest() override {
        // Runs while the engine, the settings and the chain still exist, since members and base
        // classes are destroyed after this body.
        Platform::Sdk::SdkRuntime::Reset();
        InitializeSDK::Reset();
    }

    // The start-up hooks' order: the stand-ins start, then the chain runs.
    void StartUp() {
        StartSdk();
        InitializeSDK::Initialize();
    }
    // Runs a chain built in code instead of the content's.
    void StartUp(std::vector<std::shared_ptr<InitializationStep>> steps) {
        StartSdk();
        // Kept in the fixture so that the chain and its steps outlive this call; they do most of
        // their work later, when the kit's events arrive. InitializeSDK isn't involved here, so
        // its Current() doesn't show this chain.
        chain = std::make_shared<SdkInitializer>();
        chain->steps = std::move(steps);
        chain->Initialize();
    }
    void StepUntilKitInitialised() { StepSeconds(settings->_initDelay + kFrame); }
    // Measured from the kit's initialisation, because that is when the social start begins. Call
    // it after StepUntilKitInitialised.
    void StepUntilSocialReady() { StepSeconds(settings->_socialInitDelay + kFrame); }

    static std::vector<std::string> Forwarded(const std::string& sdk, const std::string& call) {
        std::vector<std::string> names;
        // The two SDKs record an event's name under different keys: "name" for the social one,
        // "event" for attribution.
        for (auto& record : Calls(sdk, call))
            names.push_back(record[sdk == "social" ? "name" : "event"].get<std::string>());
        return names;
    }
    // "sdk/call" of every record, in the file's order.
    static std::vector<std::string> CallSequence() {
        std::vector<std::string> out;
        for (auto& record : SdkEventLog::ReadAll())
            out.push_back(record["sdk"].get<std::string>() + "/" + record["call"].get<std::string>());
        return out;
    }
    static std::ptrdiff_t IndexOf(const std::vector<std::string>& list, const std::string& item) {
        auto it = std::find(list.begin(), list.end(), item);
        // A missing item gives -1, which compares as earlier than any real position.
        return it == list.end() ? -1 : it - list.begin();
    }
    // Raises the kit's event directly, with no parameters, so a UA event can be placed at an exact
    // point between game events.
    static void RaiseUa(const std::string& name) { VassikKit::OnUaEvent().Raise(KitEvent{name, {}}); }

    std::shared_ptr<SdkInitializer> chain;
};

TEST_F(SdkStartupChainTest, TheChainRunsItsStepsInOrderOnceAndTheKitsEventStartsTheSdksOnce) {
    StartUp();
    InitializeSDK::Initialize(); // a second start-up does nothing
    ASSERT_NE(InitializeSDK::Current(), nullptr);
    EXPECT_TRUE(InitializeSDK::Current()->IsInitialized);
    Platform::GameObject* settingsObject = GetWorld().Find("GameAnalytics");
    ASSERT_NE(settingsObject, nullptr); // "(Clone)" taken off the copy's name
    // The persistent scene holds the copy, so it doesn't depend on the scene that was open at
    // start-up.
    EXPECT_EQ(settingsObject->GetScene(), &GetWorld().PersistentScene());
    EXPECT_EQ(Calls("attribution").size() + Calls("social").size(), 0u); // they wait for the kit

    StepUntilKitInitialised();
    VassikKit::OnInitialized().Raise(); // a second delivery finds every step unsubscribed
    StepUntilSocialReady();

    const auto calls = CallSequence();
    // These counts also support the position checks below: a call that never happened has index -1
    // and would pass as the earlier one.
    EXPECT_EQ(Calls("analytics", "initialize").size(), 1u);
    EXPECT_EQ(Calls("attribution", "start").size(), 1u);
    EXPECT_EQ(Calls("social", "init").size(), 1u);
    EXPECT_EQ(Calls("social", "onInitComplete").size(), 1u);
    // Together the four comparisons fix one order: analytics starts without waiting for the kit,
    // the kit's event starts attribution and then social, and the app is activated only after the
    // social SDK completes.
    EXPECT_LT(IndexOf(calls, "analytics/initialize"), IndexOf(calls, "vassikkit/onInitialized"));
    EXPECT_LT(IndexOf(calls, "vassikkit/onInitialized"), IndexOf(calls, "attribution/start"));
    EXPECT_LT(IndexOf(calls, "attribution/start"), IndexOf(calls, "social/init"));
    EXPECT_LT(IndexOf(calls, "social/onInitComplete"), IndexOf(calls, "social/activateApp"));
    EXPECT_TRUE(Log().Contains("AdjustInterface: Initializing Adjust with Sandbox environment",
                               Platform::LogLevel::Info));
    EXPECT_TRUE(Log().Contains("FB initialization started", Platform::LogLevel::Info));
    EXPECT_TRUE(Log().Contains("FB initialization complete", Platform::LogLevel::Info));
    EXPECT_EQ(Calls("attribution", "start")[0]["environment"], "sandbox");
    EXPECT_EQ(InitializeAdjust::CurrentEnvironment(), AttributionEnvironment::Sandbox);
    EXPECT_NE(GetWorld().Find("Adjust"), nullptr);
    EXPECT_TRUE(AttributionSdk::IsStarted());
    EXPECT_TRUE(InitializeFacebook::IsInitialized);
}

TEST_F(SdkStartupChainTest, GameEventsWaitForTheSocialSdkAndGoInOrderBeforeTheQueuedUaEvents) {
    StartUp();
    StepUntilKitInitialised();
    // Three game events with a UA event in second place. That position shows later whether a
    // binder kept the order of arrival or sorted by kind.
    VassikKit::LevelStarted(1);
    RaiseUa("ad_impression");
    VassikKit::LogCustomEvent("BonusLevelStarted", "level", 1);
    VassikKit::LevelFailed(1);
    // Ends a few frames before the social SDK is ready, so its queue must still be untouched. The
    // ten frames stepped further down carry the clock past that point.
    StepSeconds(settings->_socialInitDelay - 5 * kFrame);
    EXPECT_TRUE(Calls("social", "logAppEvent").empty());
    // The attribution start was attempted with the kit: its binder forwards at once.
    EXPECT_EQ(Forwarded("attribution", "trackEvent"),
              (std::vector<std::string>{"level_start", "ad_impression", "BonusLevelStarted", "level_fail"}));

    StepSeconds(10 * kFrame);
    // Two queues are emptied one after the other, game events first, so ad_impression moves from
    // second place to last. Within the game queue the order is kept.
    EXPECT_EQ(Forwarded("social", "logAppEvent"),
              (std::vector<std::string>{"level_start", "BonusLevelStarted", "level_fail", "ad_impression"}));
    const auto events = Calls("social", "logAppEvent");
    // The level is sent as the event's value too: level 1 arrives as 1.0.
    EXPECT_EQ(events[0]["valueToSum"], 1.0);
    EXPECT_EQ(events[1]["parameters"]["level"], 1);
    const auto calls = CallSequence();
    EXPECT_LT(IndexOf(calls, "social/activateApp"), IndexOf(calls, "social/logAppEvent"));

    VassikKit::LevelComplete(2); // ready now: forwarded as it comes
    EXPECT_EQ(Forwarded("social", "logAppEvent").back(), "level_complete");
    EXPECT_EQ(Calls("attribution", "trackEvent").back()["callbackParameters"]["level"], "2");
}

TEST_F(SdkStartupChainTest, SwitchedOffEventKindsAreNeitherQueuedNorForwarded) {
    struct Case {
        bool logGame, logUa;
        std::vector<std::string> expected;
    };
    // Each case switches one kind off and raises both kinds before and after the social SDK is
    // ready. This covers the queued path and the direct one.
    for (const Case& c :
         {Case{false, true, {"ua-early", "ua-late"}}, Case{true, false, {"game-early", "game-late"}}}) {
        SCOPED_TRACE(std::string("game ") + (c.logGame ? "on" : "off") + ", ua " + (c.logUa ? "on" : "off"));
        SdkRuntime::Reset();
        InitializeSDK::Reset();
        auto binder = std::make_shared<BindFBEvents>();
        binder->_logGameEvents = c.logGame;
        binder->_logUaEvents = c.logUa;
        // The call record outlives the resets, so the second case would also see the first one's
        // events. Their number is noted here and cut from the front below.
        const auto before = Calls("social", "logAppEvent").size();
        StartUp({std::make_shared<InitializeFacebook>(), binder});
        StepUntilKitInitialised();
        VassikKit::LogCustomEvent("game-early");
        RaiseUa("ua-early");
        StepUntilSocialReady();
        VassikKit::LogCustomEvent("game-late");
        RaiseUa("ua-late");
        auto names = Forwarded("social", "logAppEvent");
        names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(before));
        EXPECT_EQ(names, c.expected);
        // Empty for two reasons: the kind that is off was never queued, and the kind that is on
        // was sent when the SDK became ready.
        EXPECT_TRUE(binder->_gameQueue.empty());
        EXPECT_TRUE(binder->_uaQueue.empty());
    }
}

TEST_F(SdkStartupChainTest, OnADesktopTheAttributionStepStartsNothingYetCountsAsInitialised) {
    auto step = std::make_shared<InitializeAdjust>();
    // With a token set, an empty one can't be the reason that nothing starts; only the platform is
    // left.
    step->androidToken = kContentToken;
    StartUp({step, std::make_shared<BindAdjustEvents>()});
    StepUntilKitInitialised();
    EXPECT_TRUE(
        Log().Contains(std::string("InitializeAdjust: Preventing initializing adjust on current platform: ") +
                           Platform::PlatformName(Platform::CurrentPlatform()),
                       Platform::LogLevel::Info));
    // The flag means that the step has finished, not that the SDK runs. The binder relies on it,
    // so without it the events would wait for a start that never comes on a desktop.
    EXPECT_TRUE(InitializeAdjust::initialized);
    EXPECT_FALSE(AttributionSdk::IsStarted());
    EXPECT_EQ(GetWorld().Find("Adjust"), nullptr);
    EXPECT_TRUE(Calls("attribution", "start").empty());
    // Initialised, so events are handed to an SDK that never started; it drops them.
    VassikKit::LevelStarted(1);
    // The record shows that the event was handed over, and "sent" shows that it went no further.
    ASSERT_EQ(Calls("attribution", "trackEvent").size(), 1u);
    EXPECT_EQ(Calls("attribution", "trackEvent")[0]["sent"], false);
}

TEST_F(SdkStartupChainTest, AnEmptyTokenLogsTheErrorAndStartsNothing) {
    for (DevelopmentPlatform platform : {DevelopmentPlatform::Android, DevelopmentPlatform::IPhonePlayer}) {
        SCOPED_TRACE(static_cast<int>(platform));
        SdkRuntime::Reset();
        InitializeSDK::Reset();
        // The error count below is per platform, so the first pass's error has to go.
        Log().Clear();
        auto step = std::make_shared<InitializeAdjust>();
        // Makes the step act as it would on that phone, which gets it past the desktop check and
        // as far as the token.
        step->_developmentPlatform = platform;
        // The other platform's token is set and must not be used.
        (platform == DevelopmentPlatform::Android ? step->iosToken : step->androidToken) = kContentToken;
        StartUp({step});
        StepUntilKitInitialised();
        EXPECT_TRUE(Log().Contains(kEmptyTokenError, Platform::LogLevel::Error));
        EXPECT_EQ(Log().Count(Platform::LogLevel::Error), 1);
        // An empty token still ends the step as initialised, the same as on an unsupported
        // platform.
        EXPECT_TRUE(InitializeAdjust::initialized);
        EXPECT_FALSE(AttributionSdk::IsStarted());
        EXPECT_EQ(GetWorld().Find("Adjust"), nullptr);
    }
}

TEST_F(SdkStartupChainTest, AnExceptionWhileForwardingIsLoggedAndTheQueueGoesOn) {
    // The name registered here is the one expected in the log prefix below.
    Platform::TypeRegistry::Global().RegisterAsset<ListBinder>("ListBinder");
    auto binder = std::make_shared<ListBinder>();
    StartUp({binder});
    // No frames are stepped: the binder is ready, so each event is forwarded or fails within its
    // own call. "last" shows that the failure of "bad" doesn't stop what follows.
    for (const char* name : {"first", "bad", "last"})
        VassikKit::LogCustomEvent(name);
    EXPECT_EQ(binder->forwarded, (std::vector<std::string>{"first", "last"}));
    EXPECT_TRUE(Log().Contains("AnalyticsBinder::ListBinder: Exception on Log Event: cannot send bad",
                               Platform::LogLevel::Error));
}

TEST_F(SdkStartupChainTest, TheAdvertTrackingStepRecordsTheReadinessItWasToldToWaitFor) {
    // The two orders differ only between the start and the completion of the social SDK, so the
    // flags are read once in that gap and once after it.
    for (SetAteOrder order : {SetAteOrder::OnFbInitStart, SetAteOrder::OnFbInitComplete}) {
        SCOPED_TRACE(static_cast<int>(order));
        SdkRuntime::Reset();
        InitializeSDK::Reset();
        auto ate = std::make_shared<SetATEStatus>();
        ate->_setAteOrder = order;
        StartUp({std::make_shared<InitializeFacebook>(), ate});
        StepUntilKitInitialised();
        EXPECT_TRUE(ate->_vassikKitInitialized);
        // In the gap the social start has begun but isn't complete. Only the step told to wait for
        // the start has its flag up; the other gets it a second later.
        EXPECT_EQ(ate->_fbInitialized, order == SetAteOrder::OnFbInitStart);
        StepUntilSocialReady();
        EXPECT_TRUE(ate->_fbInitialized);
        // Both conditions are met by now, yet the status itself stays unset in this run.
        EXPECT_FALSE(ate->_ateIsSet);
    }
}

TEST_F(SdkStartupChainTest, WithoutTheAssetNothingStartsAndNothingIsForwarded) {
    Platform::Resources::SetContentRoot(BRAKKA_TEST_CONTENT_DIR); // has no "SdkInitializer"
    StartUp();
    EXPECT_EQ(InitializeSDK::Current(), nullptr);
    StepUntilKitInitialised();
    // With no chain there are no binders, so the kit's event finds nobody to forward it.
    VassikKit::LevelStarted(1);
    StepSeconds(2);
    EXPECT_TRUE(Calls("attribution").empty());
    EXPECT_TRUE(Calls("social").empty());
    EXPECT_TRUE(Calls("analytics", "initialize").empty());
    // A missing chain is a normal set-up, unlike a broken one, and leaves no error in the log.
    EXPECT_EQ(Log().Count(Platform::LogLevel::Error), 0);
}

TEST_F(SdkStartupChainTest, ABrokenChainAssetIsAContentErrorNamingTheFileAndTheField) {
    struct Case {
        const char* chain;
        const char* step; // InitializeAdjust.json, or nothing
        const char* file;
        const char* field;
    };
    // One case breaks the chain itself with an unknown step, so the error names the chain's file.
    // The other two break a value inside a step, so it has to name that step's file instead.
    const Case cases[] = {
        {R"({"type": "SdkInitializer", "steps": ["NoSuchStep"]})", nullptr, "SdkInitializer", "steps"},
        {R"({"type": "SdkInitializer", "steps": ["InitializeAdjust"]})",
         R"({"type": "InitializeAdjust", "environment": "Staging"})", "InitializeAdjust", "environment"},
        {R"({"type": "SdkInitializer", "steps": ["InitializeAdjust"]})",
         R"({"type": "InitializeAdjust", "_developmentPlatform": "Console"})", "InitializeAdjust",
         "_developmentPlatform"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const auto root = DataDirectory() / "broken-content";
        // Each case starts from an empty folder, so a step file written for one can't affect the
        // next.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "assets");
        std::ofstream(root / "assets/SdkInitializer.json") << c.chain;
        if (c.step) std::ofstream(root / "assets/InitializeAdjust.json") << c.step;
        Platform::Resources::SetContentRoot(root);
        try {
            InitializeSDK::Initialize();
            // Reached only if loading raised nothing. An exception of another type isn't caught
            // here and fails the test by itself.
            ADD_FAILURE() << "no content error";
        } catch (const Platform::ContentError& e) {
            EXPECT_NE(e.File().find(c.file), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
        // A chain that failed to load isn't left behind as the current one.
        EXPECT_EQ(InitializeSDK::Current(), nullptr);
    }
}

// The token, from content or from the environment, reaches the SDK but no file and no log line.
TEST_F(SdkStartupChainTest, TheTokenIsInNoFileAndNoLogLine) {
    struct Case {
        const char* environmentToken;
        const char* expectedSecret;
    };
    // The first case uses the token from content. The second sets the variable as well, and its
    // value has to win over the content's.
    for (const Case& c : {Case{nullptr, kContentToken}, Case{"tok-env-9931", "tok-env-9931"}}) {
        SCOPED_TRACE(c.expectedSecret);
        SdkRuntime::Reset();
        InitializeSDK::Reset();
        // Makes the second pass load the step again, so it can't reuse the object from the first.
        Platform::Resources::ClearCache();
        // Set before the start-up that reads it, and removed after the pass so that later tests
        // don't inherit it.
        if (c.environmentToken) ::setenv(InitializeAdjust::AndroidTokenVariable, c.environmentToken, 1);
        StartUp();
        StepUntilKitInitialised();
        VassikKit::LevelStarted(1);
        // Puts the token into an ordinary event too. Hiding it only in the start call would leave
        // it readable in the event's parameters.
        VassikKit::LogCustomEvent("with-token", "appToken", std::string(c.expectedSecret));
        StepUntilSocialReady();
        ::unsetenv(InitializeAdjust::AndroidTokenVariable);

        EXPECT_TRUE(AttributionSdk::IsStarted());
        // Earlier passes remain in the record, so the last entry is the one from this pass.
        EXPECT_EQ(Calls("attribution", "start").back()["appToken"], "(hidden)");
        int files = 0;
        // Searches every regular file below the data folder, whatever its name, so a file added
        // there later is covered too.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataDirectory())) {
            if (!entry.is_regular_file()) continue;
            ++files;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_EQ(text.str().find(c.expectedSecret), std::string::npos) << entry.path();
        }
        // Without this an empty folder would pass the search without anything having been read.
        EXPECT_GT(files, 0);
        for (const auto& entry : Log().Entries())
            EXPECT_EQ(entry.message.find(c.expectedSecret), std::string::npos) << entry.message;
    }
}

// Uses the shipped content instead of the test content and no fixture, so it sets the root and
// registers the types itself. Registration comes before the load, which has to create the steps by
// type name.
TEST(SdkStartupContent, TheShippedChainLoadsWithItsSevenSteps) {
    Platform::Resources::SetContentRoot(BRAKKA_CONTENT_DIR);
    Brakka::RegisterMonetisationTypes();
    auto chain = Platform::Resources::Load<SdkInitializer>(InitializeSDK::initializerPath);
    ASSERT_NE(chain, nullptr);
    std::vector<std::string> names;
    for (const auto& step : chain->steps)
        names.push_back(step ? step->GetName() : "(none)");
    EXPECT_EQ(names, (std::vector<std::string>{"InitializeGA", "InitializeAdjust", "InitializeFacebook",
                                               "SetATEStatus", "BindAdjustEvents", "BindFBEvents",
                                               "BindFirebaseEvents"}));
    // Index 1 matches the order checked above; the cast gives null if another type stands there.
    auto adjust = std::dynamic_pointer_cast<InitializeAdjust>(chain->steps[1]);
    ASSERT_NE(adjust, nullptr);
    EXPECT_TRUE(adjust->androidToken.empty()); // tokens come from the build's environment
    EXPECT_TRUE(adjust->iosToken.empty());
}

} // namespace
} // namespace Testing
