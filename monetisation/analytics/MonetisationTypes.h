#pragma once

namespace Brakka {

// Makes the advert and analytics types known to content (settings assets, the fake advert
// screen, RVShower, BannerShower, the info provider). Safe to call more than once.
void RegisterMonetisationTypes();

// Adds the start-up hooks of adverts and analytics: the stand-in SDKs start in the current
// engine, the banner is arranged, the analytics level prefix is read from its settings and the
// SDK start-up chain runs.
void AddMonetisationStartupHooks();

} // namespace Brakka
