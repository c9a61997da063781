#pragma once

#include "platform/sdk/AdvertShowing.h"
#include "platform/sdk/StandInSettings.h"

#include <functional>
#include <memory>

namespace Platform {
class Engine;
}

namespace Platform::Sdk {

// Brings the stand-in SDKs to life in an engine: an engine system advances them at the start of
// every frame (initialisation, loading, adverts on screen) and delivers their callbacks there,
// also while the game is paused.
class SdkRuntime {
public:
    struct Options {
        // Null: the "AdNetworkStandInSettings" asset when there is one, else the defaults.
        std::shared_ptr<StandInSettings> settings;
        // Puts adverts on screen. Without one (headless), an advert ends by itself once it has
        // run its length in real time, and a rewarded one grants its reward.
        std::shared_ptr<AdvertPageView> pageView;
    };

    // Starts the stand-ins in engine: initialisation completes _initDelay real seconds later.
    // Again in the same engine does nothing. Everything is forgotten when the engine goes.
    static void Start(Engine& engine, Options options);
    static void Start(Engine& engine) { Start(engine, Options{}); }
    static bool IsStarted();
    static const StandInSettings& Settings();
    // The real time at which the kit and the mediation SDK finish initialising.
    static double InitializeAt();
    static void SetPageView(std::shared_ptr<AdvertPageView> view);
    static AdvertPageView* PageView();

    // One frame of the stand-ins; their engine system calls it.
    static void Tick();
    // Runs callback on the next Tick, as SDK callbacks arrive on a later frame.
    static void Post(std::function<void()> callback);

    // Forgets all state of every stand-in (a fresh application run).
    static void Reset();
};

// Makes the stand-ins' settings asset and scene components known to content.
void RegisterSdkTypes();

} // namespace Platform::Sdk
