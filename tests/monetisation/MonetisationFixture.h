#pragma once

#include "monetisation/ads/AdsWrapperSettings.h"
#include "monetisation/analytics/LevelProgress.h"
#include "monetisation/analytics/MonetisationTypes.h"
#include "monetisation/calls/FakeAds.h"
#include "monetisation/calls/VassikKitAdsCalls.h"
#include "monetisation/calls/VassikKitAnalyticsCalls.h"
#include "monetisation/calls/VassikKitCallsSettings.h"
#include "platform/sdk/SdkEventLog.h"
#include "platform/sdk/SdkRuntime.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace Testing {

// A headless engine with the stand-in SDKs started and real adverts selected. Adverts are
// ready settings._initDelay + settings._loadTime after the start.
class MonetisationTest : public EngineTest {
protected:
    MonetisationTest() : EngineTest(std::filesystem::path(BRAKKA_TEST_CONTENT_DIR) / "monetisation") {
        Brakka::RegisterMonetisationTypes();
        Platform::Sdk::SdkRuntime::Reset();
        ResetStaticState();
        settings = std::make_shared<Platform::Sdk::StandInSettings>();
        Tovel::VassikKitCalls::VassikKitCallsSettings::GetAsset()->_useFakeAds = false;
    }
    ~MonetisationTest() override { ResetStaticState(); }

    // Starts the stand-ins with the current settings (change them first if needed).
    void StartSdk(std::shared_ptr<Platform::Sdk::AdvertPageView> view = nullptr) {
        Platform::Sdk::SdkRuntime::Start(GetEngine(), {settings, std::move(view)});
    }
    void StartSdkAndWaitUntilReady() {
        StartSdk();
        StepSeconds(settings->_initDelay + settings->_loadTime + kFrame);
    }

    // The recorded calls of one SDK (and one call name, when given), oldest first.
    static std::vector<nlohmann::json> Calls(const std::string& sdk, const std::string& call = "") {
        std::vector<nlohmann::json> out;
        for (auto& record : Platform::Sdk::SdkEventLog::ReadAll()) {
            if (record["sdk"] == sdk && (call.empty() || record["call"] == call)) out.push_back(record);
        }
        return out;
    }
    // The advert events sent to analytics, as "action/type/placement".
    static std::vector<std::string> AdEvents() {
        std::vector<std::string> out;
        for (auto& e : Calls("analytics", "adEvent")) {
            out.push_back(e["action"].get<std::string>() + "/" + e["adType"].get<std::string>() + "/" +
                          e["placement"].get<std::string>());
        }
        return out;
    }

    std::shared_ptr<Platform::Sdk::StandInSettings> settings;

private:
    static void ResetStaticState() {
        Tovel::AdsWrapping::AdsWrapperSettings::ForgetAsset();
        Tovel::VassikKitCalls::VassikKitCallsSettings::ForgetCached();
        Tovel::VassikKitCalls::VassikKitAnalyticsCalls::OverrideGaPrefix = false;
        Tovel::VassikKitCalls::VassikKitAnalyticsCalls::GaPrefixOverride = "level";
        Tovel::VassikKitCalls::VassikKitAdsCalls::s_currentRvPlacement.clear();
        Tovel::VassikKitCalls::FakeAds::FakeRewardReceived = false;
        Brakka::LevelProgress::SetSource({});
    }
};

} // namespace Testing
