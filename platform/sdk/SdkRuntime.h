#pragma once

#include "platform/sdk/AdvertShowing.h"
#include "platform/sdk/StandInSettings.h"

#include <functional>
#include <memory>

namespace Platform {
class World;
}

namespace Platform::Sdk {

// Brings the stand-in SDKs to life in a world: a persistent object advances them every frame
// (initialisation, loading, adverts on screen) and delivers their callbacks on the main loop.
class SdkRuntime {
public:
    struct Options {
        StandInSettings settings;
        // Puts adverts on screen. Without one (headless), an advert ends by itself once it has
        // run its length in real time, and a rewarded one grants its reward.
        std::shared_ptr<AdvertPageView> pageView;
    };

    // Starts the stand-ins: initialisation completes settings._initDelay real seconds later.
    static void Start(World& world, Options options);
    static void Start(World& world) { Start(world, Options{}); }
    static bool IsStarted();
    // The world the stand-ins run in (null before Start or after that world has gone).
    static World* GetWorld();
    static const StandInSettings& Settings();
    // The real time at which the kit and the mediation SDK finish initialising.
    static double InitializeAt();
    static void SetPageView(std::shared_ptr<AdvertPageView> view);
    static AdvertPageView* PageView();

    // One frame of the stand-ins; their driver object calls it.
    static void Tick();
    // Runs callback on the next Tick, as SDK callbacks arrive on a later frame.
    static void Post(std::function<void()> callback);

    // Forgets all state of every stand-in (a fresh application run; for tests).
    static void Reset();
};

} // namespace Platform::Sdk
