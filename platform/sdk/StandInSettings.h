#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"

namespace Platform::Sdk {

// How the stand-in advert network behaves: its delays, advert lengths and interstitial pacing.
// Loaded by the name "AdNetworkStandInSettings" when it exists; times are real seconds.
class StandInSettings : public Asset {
public:
    static constexpr const char* AssetName = "AdNetworkStandInSettings";

    float _initDelay = 0.5f;                // from start until the kit and the mediation SDK are up
    float _loadTime = 1.0f;                 // until an advert is ready, after start-up and after each show
    float _interstitialDuration = 5.0f;     // length of the house interstitial
    float _interstitialCloseDelay = 3.0f;   // the countdown before its close button appears
    float _rewardedDuration = 10.0f;        // a rewarded video must run this long to grant its reward
    float _minInterstitialInterval = 30.0f; // pacing: from the end of one interstitial to the next
    int _interstitialMinLevel = 1;          // the lowest level that may see interstitials
    int _rewardAmount = 1;
    float _socialInitDelay = 1.0f; // from the social SDK's Init until its completion callback
    int _eventLogMaxBytes = 256 * 1024; // sdk-events.jsonl rotates past this size

    static void Describe(Fields<StandInSettings>& f) {
        f.Add("_initDelay", &StandInSettings::_initDelay)
            .Add("_loadTime", &StandInSettings::_loadTime)
            .Add("_interstitialDuration", &StandInSettings::_interstitialDuration)
            .Add("_interstitialCloseDelay", &StandInSettings::_interstitialCloseDelay)
            .Add("_rewardedDuration", &StandInSettings::_rewardedDuration)
            .Add("_minInterstitialInterval", &StandInSettings::_minInterstitialInterval)
            .Add("_interstitialMinLevel", &StandInSettings::_interstitialMinLevel)
            .Add("_rewardAmount", &StandInSettings::_rewardAmount)
            .Add("_socialInitDelay", &StandInSettings::_socialInitDelay)
            .Add("_eventLogMaxBytes", &StandInSettings::_eventLogMaxBytes);
    }
};

} // namespace Platform::Sdk
