#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/SocialSdk.h"
#include "tests/monetisation/MonetisationFixture.h"

#include <stdexcept>

using namespace Platform::Sdk;

namespace Testing {
namespace {

class AttributionAndSocialStandInTest : public MonetisationTest {};

TEST_F(AttributionAndSocialStandInTest, TheSocialSdkCompletesOnceAfterItsDelayAndRefusesCallsBefore) {
    settings->_socialInitDelay = 0.5f;
    StartSdk();
    int first = 0, second = 0;
    SocialSdk::Init([&] { ++first; });
    SocialSdk::Init([&] { ++second; }); // under way: ignored
    EXPECT_THROW(SocialSdk::LogAppEvent("early", 1.0f, {}), std::logic_error);
    EXPECT_THROW(SocialSdk::ActivateApp(), std::logic_error);
    // Stops two frames short of the 0.5 s delay. The three frames stepped next end one frame past
    // it, so completion has to fall inside that window.
    StepSeconds(0.5f - 2 * kFrame);
    EXPECT_FALSE(SocialSdk::IsInitialized());
    EXPECT_EQ(first, 0);
    StepSeconds(3 * kFrame);
    EXPECT_TRUE(SocialSdk::IsInitialized());
    SocialSdk::Init([&] { ++second; }); // done: ignored
    StepSeconds(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_NO_THROW(SocialSdk::LogAppEvent("late", std::nullopt, {{"level", 3}}));
    EXPECT_EQ(Calls("social", "onInitComplete").size(), 1u);
    EXPECT_EQ(Calls("social", "logAppEvent").back()["parameters"]["level"], 3);
    EXPECT_TRUE(Calls("social", "logAppEvent").back()["valueToSum"].is_null());
}

TEST_F(AttributionAndSocialStandInTest, TheAttributionSdkStartsOnceWithATokenAndDropsEventsBefore) {
    StartSdk();
    AttributionSdk::TrackEvent(AttributionEvent("before"));
    AttributionSdk::TrackEvent(AttributionEvent("before"));
    // An empty token leaves the SDK stopped, so the Sandbox start below still counts as the first
    // one and the Production start after it changes nothing.
    AttributionSdk::Start(AttributionConfig("", AttributionEnvironment::Production, true));
    EXPECT_FALSE(AttributionSdk::IsStarted());
    AttributionSdk::Start(AttributionConfig("tok-sdk-4411", AttributionEnvironment::Sandbox, true));
    AttributionSdk::Start(AttributionConfig("tok-sdk-4412", AttributionEnvironment::Production, true));
    EXPECT_TRUE(AttributionSdk::IsStarted());
    EXPECT_EQ(AttributionSdk::Environment(), AttributionEnvironment::Sandbox);
    AttributionEvent after("after");
    after.AddCallbackParameter("level", "2");
    AttributionSdk::TrackEvent(after);

    const auto events = Calls("attribution", "trackEvent");
    // Dropped events are recorded too, with "sent" false, which puts the one real delivery at
    // index 2.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["sent"], false);
    EXPECT_EQ(events[2]["sent"], true);
    EXPECT_EQ(events[2]["callbackParameters"]["level"], "2");
    // The drops are told once, as information (a desktop never starts the SDK); the second start warns.
    EXPECT_TRUE(Log().Contains("Attribution SDK: not started; events are dropped until it starts",
                               Platform::LogLevel::Info));
    // A count of one also shows that neither the empty token nor the drops raise a warning.
    EXPECT_EQ(Log().Count(Platform::LogLevel::Warning), 1);
    EXPECT_TRUE(Log().Contains("Attribution SDK: already started; the second start is ignored",
                               Platform::LogLevel::Warning));
    for (const auto& entry : Log().Entries())
        EXPECT_EQ(entry.message.find("tok-sdk"), std::string::npos) << entry.message;
    for (const auto& start : Calls("attribution", "start"))
        EXPECT_EQ(start["appToken"], "(hidden)");
}

} // namespace
} // namespace Testing
