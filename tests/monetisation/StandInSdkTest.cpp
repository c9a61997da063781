/*
 * Drives the kit, the mediation layer and the call log on the fixture's stepped clock and checks
 * what they report back. Most show tests hand a request to an advert, step frames past a known
 * duration and then read counters that the request's callbacks filled. The log tests append
 * records, then read them back both parsed and as raw file text. Order matters throughout: adverts
 * need the initialisation delay and then the load time to pass before they can show. The log cap,
 * data directory, startup hooks and content root are reached through static calls, so tests that
 * change them midway put them back or clear them.
 */
#include "platform/core/Resources.h"
#include "platform/core/StartupHooks.h"
#include "platform/core/Storage.h"
#include "platform/haptics/RecordedHaptics.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/sdk/VassikKit.h"
#include "tests/monetisation/MonetisationFixture.h"

#include <filesystem>
#include <sstream>
#include <vector>

using namespace Platform::Sdk;

namespace Testing {
namespace {

class StandInSdkTest : public MonetisationTest {
protected:
    // Counts the end callbacks of one request.
    struct Ends {
        int hidden = 0, failed = 0, displayed = 0, rewards = 0;
        // Starts at 0 and is written just by the failure handler, so a later -1 proves that
        // handler ran.
        int lastError = 0;
    };
    // The handlers hold a reference to the caller's counters, so the Ends object must outlive any
    // step in which the request can still call back. Each test keeps it as a local declared before
    // the show.
    std::shared_ptr<ShowRequest> Watch(Ends& ends) {
        auto request = std::make_shared<ShowRequest>();
        request->OnAdDisplayed.Subscribe(this, [&ends](const std::string&) { ++ends.displayed; });
        request->OnAdHidden.Subscribe(this, [&ends](const std::string&) { ++ends.hidden; });
        request->OnAdFailedToDisplay.Subscribe(this, [&ends](const std::string&, int code) {
            ++ends.failed;
            ends.lastError = code;
        });
        request->OnAdReceivedReward.Subscribe(
            this, [&ends](const std::string&, const MediationReward&) { ++ends.rewards; });
        return request;
    }
};

TEST_F(StandInSdkTest, InitialisesAfterItsDelayAndLoadsAdvertsAfterTheirLoadTime) {
    int initialised = 0;
    VassikKit::OnInitialized().Subscribe(this, [&] { ++initialised; });
    StartSdk();
    // Stops two frames short of the delay; the three frames below then end one frame past it, so
    // the check brackets the moment without depending on exact rounding.
    StepSeconds(settings->_initDelay - 2 * kFrame);
    EXPECT_FALSE(MediationSdk::IsInitialized());
    StepSeconds(3 * kFrame);
    EXPECT_TRUE(MediationSdk::IsInitialized());
    EXPECT_EQ(initialised, 1);
    // Initialised does not mean loaded: the load time starts counting from here, and adverts are
    // not ready until it has run out.
    EXPECT_FALSE(VassikKit::Rewarded().IsReady());
    StepSeconds(settings->_loadTime + kFrame);
    EXPECT_TRUE(VassikKit::Rewarded().IsReady());
    EXPECT_TRUE(VassikKit::Interstitial().IsReady());
    EXPECT_TRUE(VassikKit::Banner().IsReady());
    // Extra time after everything is ready would expose a second initialised event.
    StepSeconds(5);
    EXPECT_EQ(initialised, 1);
}

TEST_F(StandInSdkTest, EveryShowEndsWithExactlyOneHiddenOrFailedCallback) {
    StartSdk();
    Ends early;
    // A show this early must still end in a callback, or game code waiting on the request would
    // hang.
    VassikKit::Interstitial().Show(Watch(early), 1); // not initialised yet
    StepSeconds(settings->_initDelay + settings->_loadTime + kFrame);
    Ends shown, refused;
    VassikKit::Interstitial().Show(Watch(shown), 1);
    // No step lies between the two shows, so the interstitial is still up when this one is asked
    // for.
    VassikKit::Rewarded().Show(Watch(refused), 1); // another advert is on screen
    StepSeconds(settings->_interstitialDuration + 1);

    // The sum allows either ending but not both or neither; the error code below then settles that
    // this one failed.
    EXPECT_EQ(early.failed + early.hidden, 1);
    EXPECT_EQ(early.lastError, -1);
    EXPECT_EQ(shown.displayed, 1);
    EXPECT_EQ(shown.hidden, 1);
    EXPECT_EQ(shown.failed, 0);
    EXPECT_EQ(refused.failed, 1);
    // A refused request must not report a display either, since callers may pause the game on that
    // callback.
    EXPECT_EQ(refused.hidden + refused.displayed, 0);
}

TEST_F(StandInSdkTest, HeadlessAdvertsRunTheirLengthInRealTimeAndRewardAtTheEnd) {
    StartSdkAndWaitUntilReady();
    Ends ends;
    VassikKit::Rewarded().Show(Watch(ends), 1);
    // The cast drops any part frame. Stepping frames - 2 and then 3 more ends at frames + 1, which
    // covers the dropped part and leaves the first check safely before the end.
    const int frames = static_cast<int>(settings->_rewardedDuration / kFrame);
    StepFrames(frames - 2);
    EXPECT_EQ(ends.hidden, 0);
    EXPECT_TRUE(VassikKit::Rewarded().IsShowing());
    StepFrames(3);
    EXPECT_EQ(ends.rewards, 1);
    EXPECT_EQ(ends.hidden, 1);
}

TEST_F(StandInSdkTest, InterstitialsArePacedByTheMinimumInterval) {
    StartSdkAndWaitUntilReady();
    Ends first;
    VassikKit::Interstitial().Show(Watch(first), 1);
    // Waits out the advert and a full reload, so that if the interstitial is not ready afterwards,
    // loading cannot be the reason.
    StepSeconds(settings->_interstitialDuration + settings->_loadTime + 2 * kFrame);
    ASSERT_EQ(first.hidden, 1);
    EXPECT_FALSE(VassikKit::Interstitial().IsReady());
    // The rewarded advert is ready at the same moment, so the pacing holds back interstitials
    // alone.
    EXPECT_TRUE(VassikKit::Rewarded().IsReady());
    // The load time cancels out: the total since the show is the advert's duration plus the
    // interval plus two frames, enough whether the interval runs from the show or from the hide.
    // The interval has to be longer than the load time for this test to work.
    StepSeconds(settings->_minInterstitialInterval - settings->_loadTime);
    EXPECT_TRUE(VassikKit::Interstitial().IsReady());
}

TEST_F(StandInSdkTest, CallsAreRecordedOneJsonObjectPerLineWithoutSecrets) {
    AnalyticsSdk::AddProgressionEvent(ProgressionStatus::Start, "level001");
    SdkEventLog::Append("attribution", "start", {{"appToken", "abc123"}, {"environment", "Sandbox"}});
    VassikKit::LogCustomEvent("BonusLevelStarted", "level", 1);
    // Polled queries are written only when their answer changes.
    for (int i = 0; i < 5; ++i)
        MediationSdk::IsInitialized();

    auto records = SdkEventLog::ReadAll();
    // Three explicit calls give three records and the five identical polls share one, making 3 + 1
    // = 4.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0],
              nlohmann::json::parse(
                  R"({"sdk":"analytics","call":"progression","status":"Start","progression":"level001"})"));
    // The key stays and its value is replaced, so a reader can still see that a token was passed.
    EXPECT_EQ(records[1]["appToken"], "(hidden)");
    EXPECT_EQ(records[1]["environment"], "Sandbox");
    EXPECT_EQ(records[2]["parameters"]["level"], 1);
    EXPECT_EQ(records[3]["call"], "isInitialized");
    // This test does not start the SDK, so the polled answer is false.
    EXPECT_EQ(records[3]["result"], false);
    // Searching the raw text catches a token that leaked anywhere in the file, not just in the
    // field checked above.
    const std::string file = *Platform::Storage::ReadFile(SdkEventLog::FileName);
    EXPECT_EQ(file.find("abc123"), std::string::npos);
}

// The haptics stand-in writes its record by hand (haptics fire mid-fight): it must be the line the
// JSON writer makes, and it must follow the data directory when that changes.
TEST_F(StandInSdkTest, HapticRecordsAreTheJsonWritersLinesAndFollowTheDataDirectory) {
    using namespace Platform::Haptics;
    // Both flags take both values, and the controller ids cover negative, positive and zero, since
    // the handwritten line has to format numbers and booleans itself.
    const std::vector<HapticRequest> requests = {{HapticTypes::LightImpact, true, false, -1},
                                                 {HapticTypes::Selection, false, true, 3},
                                                 {static_cast<HapticTypes>(42), false, false, 0}};
    RecordedHaptics haptics;
    for (const HapticRequest& r : requests) {
        haptics.Haptic(r);
        // Appending the same fields straight after each haptic pairs the lines: 2 * i is the
        // handwritten one and 2 * i + 1 the JSON writer's, six lines for three requests.
        SdkEventLog::Append("haptics", "Haptic",
                            {{"type", HapticTypeName(r.type)},
                             {"defaultToRegularVibrate", r.defaultToRegularVibrate},
                             {"alsoRumble", r.alsoRumble},
                             {"controllerId", r.controllerId}});
    }
    std::istringstream file(*Platform::Storage::ReadFile(SdkEventLog::FileName));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 2 * requests.size());
    // Comparing text rather than parsed JSON means key order and spacing must match too.
    for (std::size_t i = 0; i < requests.size(); ++i)
        EXPECT_EQ(lines[2 * i], lines[2 * i + 1]);

    const std::filesystem::path before = Platform::Storage::DataDirectory();
    Platform::Storage::SetDataDirectory(before / "elsewhere");
    // The same RecordedHaptics object is used on purpose: a path or open file kept from the
    // earlier calls would send this record to the old directory.
    haptics.Haptic(requests[0]);
    const auto moved = SdkEventLog::ReadAll();
    // Restored before the assertion, because a failing ASSERT returns at once and would leave
    // later code in the wrong directory. The read above has to come first, as it follows the
    // current directory.
    Platform::Storage::SetDataDirectory(before);
    ASSERT_EQ(moved.size(), 1u) << "the record goes to the new directory's file";
    EXPECT_EQ(moved[0]["type"], "LightImpact");
    EXPECT_EQ(SdkEventLog::ReadAll().size(), 2 * requests.size());
}

TEST_F(StandInSdkTest, SecretsAreHiddenAtAnyDepthInsideObjectsAndArrays) {
    // In this JSON library a braced list made up of string and value pairs becomes an object and
    // other lists become arrays, so the first entry of events is an object holding name and
    // appToken. The matrix secret is checked through the raw text search alone.
    SdkEventLog::Append(
        "attribution", "track",
        {{"events", {{{"name", "a"}, {"appToken", "deep1"}}, {{"nested", {{"apiKey", "deep2"}}}}}},
         {"matrix", {{{{"secret", "deep3"}}}}}});
    const std::string file = *Platform::Storage::ReadFile(SdkEventLog::FileName);
    for (const char* secret : {"deep1", "deep2", "deep3"})
        EXPECT_EQ(file.find(secret), std::string::npos) << secret << " in " << file;
    const auto record = SdkEventLog::ReadAll().at(0);
    EXPECT_EQ(record["events"][0]["name"], "a");
    EXPECT_EQ(record["events"][0]["appToken"], "(hidden)");
    EXPECT_EQ(record["events"][1]["nested"]["apiKey"], "(hidden)");
}

TEST_F(StandInSdkTest, TheLogRotatesPastItsCapKeepingOnePreviousFile) {
    // With 80 bytes of padding each, 40 records need more than 3200 bytes, so a cap of 1000 forces
    // at least three rotations and the previous file has to be replaced along the way.
    SdkEventLog::SetMaxBytes(1000);
    const std::string padding(80, 'x');
    for (int i = 0; i < 40; ++i)
        SdkEventLog::Append("test", "call", {{"n", i}, {"padding", padding}});
    // Set before the assertions so that a failing one cannot leave the small cap in force.
    SdkEventLog::SetMaxBytes(0);
    const auto size = [](const char* name) {
        return std::filesystem::file_size(Platform::Storage::DataDirectory() / name);
    };
    EXPECT_LE(size(SdkEventLog::FileName), 1000u);
    EXPECT_LE(size("sdk-events.jsonl.1"), 1000u);
    EXPECT_FALSE(std::filesystem::exists(Platform::Storage::DataDirectory() / "sdk-events.jsonl.2"));
    // The newest records are in the current file, in order, the one before it just earlier.
    const auto records = SdkEventLog::ReadAll();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back()["n"], 39);
    // How many records fit depends on their length, so the first number is read rather than
    // assumed; what is checked is that the numbers run on without a gap.
    const int first = records.front()["n"];
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(records[i]["n"], first + static_cast<int>(i));
    // The previous file must hold the record just before the current file's first. The comma in
    // the search text stops a number matching as a prefix: 3 would otherwise be found in 39.
    const std::string previous = *Platform::Storage::ReadFile("sdk-events.jsonl.1");
    EXPECT_NE(previous.find("\"n\":" + std::to_string(first - 1) + ","), std::string::npos);
}

TEST_F(StandInSdkTest, StartupHooksStartTheKitAndArrangeTheBanner) {
    // The hook list is shared, so it is emptied first to run just these hooks, and again
    // afterwards so that they do not run in another test.
    Platform::StartupHooks::Reset();
    Brakka::AddMonetisationStartupHooks();
    Platform::StartupHooks::RunAll();
    Platform::StartupHooks::Reset();
    EXPECT_TRUE(SdkRuntime::IsStarted());
    EXPECT_EQ(Tovel::VassikKitCalls::VassikKitAnalyticsCalls::GetGALevelString(1), "lvl_001");
    StepSeconds(2);
    // The test itself does not ask for a banner, so one on screen must come from the hooks.
    EXPECT_TRUE(VassikKit::Banner().IsShowing());
}

// Uses no fixture, so it must set the content root and register the types itself before the first
// load.
TEST(MonetisationContent, ShippedSettingsAndFakeScreenLoad) {
    Platform::Resources::SetContentRoot(BRAKKA_CONTENT_DIR);
    Brakka::RegisterMonetisationTypes();
    auto calls =
        Platform::Resources::Load<Tovel::VassikKitCalls::VassikKitCallsSettings>("VassikKitCallsSettings");
    ASSERT_NE(calls, nullptr);
    // Checked apart from the asset, which could load while its reference to the provider stayed
    // null.
    EXPECT_NE(calls->_infoProvider, nullptr);
    EXPECT_NE(Platform::Resources::Load<Tovel::AdsWrapping::AdsWrapperSettings>("AdsWrapperSettings"),
              nullptr);
    EXPECT_NE(Platform::Resources::Load<StandInSettings>(StandInSettings::AssetName), nullptr);
    EXPECT_NE(Platform::Resources::LoadTemplate("FakeAdsScreen"), nullptr);
}

} // namespace
} // namespace Testing
