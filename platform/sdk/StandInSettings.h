#pragma once

namespace Platform::Sdk {

// How the stand-in advert network behaves: its delays, advert lengths and interstitial pacing.
// Times are real seconds.
struct StandInSettings {
    float _initDelay = 0.5f;                // from start until the kit and the mediation SDK are up
    float _loadTime = 1.0f;                 // until an advert is ready, after start-up and after each show
    float _interstitialDuration = 5.0f;     // length of the house interstitial
    float _interstitialCloseDelay = 3.0f;   // the countdown before its close button appears
    float _rewardedDuration = 10.0f;        // a rewarded video must run this long to grant its reward
    float _minInterstitialInterval = 30.0f; // pacing: between the end of one interstitial and the next
    int _interstitialMinLevel = 1;          // the lowest level that may see interstitials
    int _rewardAmount = 1;
};

} // namespace Platform::Sdk
