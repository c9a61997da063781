/*
 * Follows level reports from the game's progress counters to the recorded SDK calls. A test sets
 * the counters, reports a start, win or loss, and compares the record as short strings. The
 * reported number is the count of levels passed plus one, so it moves only when a test advances
 * the counter, as the game does after a win. Ordinary and bonus levels count separately.
 */
#include "monetisation/analytics/BrakkaAnalytics.h"
#include "monetisation/calls/Ads.h"
#include "platform/sdk/VassikKit.h"
#include "tests/monetisation/MonetisationFixture.h"

using Brakka::BrakkaAnalytics;
using Brakka::LevelProgress;
using Brakka::LevelProgressCounters;

namespace Testing {
namespace {

// Kit and analytics calls in the order they were made, as "call name level|text".
std::vector<std::string> LevelReports() {
    std::vector<std::string> out;
    // Reads the whole record without filtering by SDK, so the result also shows how kit and
    // analytics calls interleave.
    for (auto& r : Platform::Sdk::SdkEventLog::ReadAll()) {
        const std::string call = r["call"];
        // rfind with position 0 is a prefix test: it accepts levelStarted, levelComplete and
        // levelFailed alike.
        if (r["sdk"] == "vassikkit" && call.rfind("level", 0) == 0) {
            out.push_back(call + " " + r["level"].dump());
        } else if (call == "logCustomEvent") {
            // Bonus levels reach the kit as custom events, so their name and number sit in the
            // event's own fields.
            out.push_back(r["name"].get<std::string>() + " " + r["parameters"]["level"].dump());
        } else if (call == "progression") {
            out.push_back(r["status"].get<std::string>() + " " + r["progression"].get<std::string>());
        }
    }
    return out;
}

class BrakkaAnalyticsTest : public MonetisationTest {
protected:
    BrakkaAnalyticsTest() {
        // The source reads the counters through this, so a test can change them between two
        // reports. The base fixture's destructor clears the source again.
        LevelProgress::SetSource([this] { return counters; });
    }
    LevelProgressCounters counters;
};

TEST_F(BrakkaAnalyticsTest, FirstRunReportsLevelOneUntilItIsWon) {
    BrakkaAnalytics::LevelStarted();
    BrakkaAnalytics::LevelCompleted(); // sent before the win advances the counter
    counters.PassThrough = 1;
    BrakkaAnalytics::LevelStarted();
    EXPECT_EQ(LevelReports(),
              (std::vector<std::string>{"levelStarted 1", "Start level001", "levelComplete 1",
                                        "Complete level001", "levelStarted 2", "Start level002"}));
    EXPECT_TRUE(Calls("vassikkit", "levelStarted")[0]["score"].is_null());
}

TEST_F(BrakkaAnalyticsTest, LosingTwiceReportsTheSameNumber) {
    // Six levels passed means the seventh is being played. A loss leaves the counter alone, so
    // both reports say 7.
    counters.PassThrough = 6;
    BrakkaAnalytics::LevelFailed();
    BrakkaAnalytics::LevelFailed();
    EXPECT_EQ(LevelReports(),
              (std::vector<std::string>{"levelFailed 7", "Fail level007", "levelFailed 7", "Fail level007"}));
}

TEST_F(BrakkaAnalyticsTest, BonusLevelsCountOnTheirOwn) {
    // Would give level 10 if bonus levels shared this counter; the reports below start at 1.
    counters.PassThrough = 9;
    BrakkaAnalytics::BonusLevelStarted();
    BrakkaAnalytics::BonusLevelCompleted();
    counters.BonusLevelsPassed = 1;
    BrakkaAnalytics::BonusLevelStarted();
    BrakkaAnalytics::BonusLevelFailed();
    EXPECT_EQ(LevelReports(),
              (std::vector<std::string>{"BonusLevelStarted 1", "Start bonusLevel001", "BonusLevelComplete 1",
                                        "Complete bonusLevel001", "BonusLevelStarted 2",
                                        "Start bonusLevel002", "BonusLevelFailed 2", "Fail bonusLevel002"}));
}

TEST_F(BrakkaAnalyticsTest, TheKitPassesLevelEventsToItsGameEventHook) {
    std::vector<std::string> names;
    Platform::Sdk::VassikKit::OnGameEvent().Subscribe(this, [&](const Platform::Sdk::KitEvent& e) {
        // std::get<int> throws if the level was sent as another type, so this checks the
        // parameter's type as well as its value.
        names.push_back(e.Name + ":" + std::to_string(std::get<int>(e.Parameters.at("level"))));
    });
    BrakkaAnalytics::LevelStarted();
    BrakkaAnalytics::BonusLevelStarted();
    EXPECT_EQ(names, (std::vector<std::string>{"level_start:1", "BonusLevelStarted:1"}));
    // The callback holds a reference to the local list, so it has to go before the test returns.
    Platform::Sdk::VassikKit::OnGameEvent().UnsubscribeAll(this);
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

// The calls one play makes, in the game controller's order: start, win, the finish-screen advert.
TEST_F(MonetisationTest, OnePlayIsRecordedInOrder) {
    StartSdkAndWaitUntilReady();
    BrakkaAnalytics::LevelStarted();
    BrakkaAnalytics::LevelCompleted();
    bool reloaded = false;
    ASSERT_TRUE(
        Tovel::VassikKitCalls::Ads::TryShowInterstitial([&] { reloaded = true; }, "After Finish Screen"));
    // With no page view given, the advert closes by itself once its duration has passed.
    StepSeconds(settings->_interstitialDuration + 2 * kFrame);
    EXPECT_TRUE(reloaded);

    std::vector<std::string> order;
    // Keeps only the calls that belong to the play, so loading and set-up records don't disturb
    // the comparison. The placement is added where a record has one, which ties the advert event
    // to its screen.
    for (auto& r : Platform::Sdk::SdkEventLog::ReadAll()) {
        const std::string call = r["call"];
        if (call == "levelStarted" || call == "levelComplete" || call == "progression" || call == "adEvent" ||
            call == "onAdHidden")
            order.push_back(call + (r.contains("placement") ? " " + r["placement"].get<std::string>() : ""));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"levelStarted", "progression", "levelComplete", "progression",
                                               "adEvent After Finish Screen", "onAdHidden"}));
}

} // namespace
} // namespace Testing
