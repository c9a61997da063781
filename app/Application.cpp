#include "app/Application.h"

#include "app/AutoplayBot.h"
#include "app/GameTypes.h"
#include "app/MainLoop.h"
#include "app/glue/UiPresenter.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ContentError.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StartupHooks.h"
#include "platform/core/Storage.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

namespace Brakka {

namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
// A frame that took longer (a stall, a dragged window) counts as this much game time, so the
// game never leaps ahead by seconds at once.
constexpr float kLongestFrame = 0.1f;

Platform::EngineOptions EngineOptionsFor(const Options& options) {
    Platform::EngineOptions e;
    e.headless = options.headless;
    e.contentRoot = options.contentDirectory.empty() ? std::filesystem::path(BRAKKA_DEFAULT_CONTENT_DIR)
                                                     : options.contentDirectory;
    e.dataDirectory =
        options.dataDirectory.empty() ? Platform::Storage::DefaultDataDirectory() : options.dataDirectory;
    e.seed = options.seed;
    return e;
}

// Adds rendering and sound: the null renderer and the silent driver headless, a window and the
// sound device otherwise. Returns false with the reason when no window can be opened.
bool AddPresentationSystems(Platform::Engine& engine, bool headless, std::string& error) {
    // Before the renderer, so each frame draws the UI built for it.
    engine.AddSystem(std::make_unique<UiPresenter>());
    if (headless) {
        engine.AddSystem(std::make_unique<Platform::RenderSystem>());
        engine.AddSystem(std::make_unique<Platform::AudioSystem>(/*silent=*/true));
        return true;
    }
    auto render = Platform::RenderSystem::CreateWindowed(Platform::WindowOptions{}, error);
    if (!render) return false;
    engine.AddSystem(std::move(render));
    engine.AddSystem(std::make_unique<Platform::AudioSystem>(/*silent=*/false));
    return true;
}

bool FrameBudgetSpent(const Options& options, long frame) {
    return options.frames && frame >= *options.frames;
}

using Clock = std::chrono::steady_clock;

// In a window, waits out the rest of the frame when the game runs faster than its target frame
// rate (a display without vsync would otherwise spin at hundreds of frames a second).
void PaceFrame(Clock::time_point frameStart) {
    const int rate = Platform::Time::TargetFrameRate();
    if (rate <= 0) return;
    std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / rate));
}

// What the frames of one run share; on the heap, because in the browser the frames run after
// the call that set them up has returned.
struct Session {
    Session(const Options& o, const Platform::EngineOptions& engineOptions)
        : options(o), engine(engineOptions) {}
    Options options;
    Platform::Engine engine;
    std::unique_ptr<AutoplayBot> bot;
    long frame = 0;
    Clock::time_point last = Clock::now();
    bool failed = false;
};

// Runs one frame; false once the game quits, the frame budget is spent or the bot has played its
// plays.
bool RunFrame(Session& s) {
    if (FrameBudgetSpent(s.options, s.frame)) return false;
    float delta = kHeadlessFrame;
    if (!s.options.headless) {
        if (s.frame > 0 && !kBrowserPacesFrames) PaceFrame(s.last);
        const auto now = Clock::now();
        // The bot plays by the fixed step in a window too, so its plays repeat exactly.
        if (s.frame > 0 && !s.bot)
            delta = std::min(std::chrono::duration<float>(now - s.last).count(), kLongestFrame);
        s.last = now;
    }
    ++s.frame;
    if (s.bot) s.bot->BeforeFrame();
    s.engine.Frame(delta);
    return !(s.engine.QuitRequested() || (s.bot && s.bot->Finished()));
}

// A content error in a frame (a scene loaded later) ends the run with its message, as one at
// start-up does.
bool RunFrameCatching(Session& s) {
    try {
        return RunFrame(s);
    } catch (const Platform::ContentError& e) {
        std::fprintf(stderr, "brakka: %s\n", e.what());
        s.failed = true;
        return false;
    }
}

int SaveScreenshotIfAsked(const Options& options) {
    if (!options.screenshot) return 0;
    std::string error;
    if (!Platform::SaveScreenshot(options.screenshot->string(), &error)) {
        std::fprintf(stderr, "brakka: cannot write the screenshot %s: %s\n", options.screenshot->c_str(),
                     error.c_str());
        return 1;
    }
    return 0;
}

int Run(const Options& options) {
    const Platform::EngineOptions engineOptions = EngineOptionsFor(options);
    std::error_code ec;
    if (!std::filesystem::is_directory(engineOptions.contentRoot, ec)) {
        std::fprintf(stderr, "brakka: content folder not found: %s\n", engineOptions.contentRoot.c_str());
        return 1;
    }
    if (options.headless || options.autoplay) Platform::Log::SetQuiet(true);
    auto session = std::make_shared<Session>(options, engineOptions);
    std::string error;
    if (!AddPresentationSystems(session->engine, options.headless, error)) {
        std::fprintf(stderr, "brakka: %s; run with --headless to play without a window\n", error.c_str());
        return 1;
    }
    RegisterGameTypes();
    Platform::StartupHooks::RunAll();
    if (Platform::SceneManager::SceneCountInBuildSettings() == 0) {
        std::fprintf(stderr, "brakka: content/project.json lists no scenes\n");
        return 1;
    }
    if (options.autoplay) session->bot = std::make_unique<AutoplayBot>(*options.autoplay, stdout);
    Platform::SceneManager::LoadSceneNow(Platform::SceneManager::GetSceneNameByBuildIndex(0),
                                         Platform::LoadSceneMode::Single);
    return RunMainLoop(
        options.headless, [session] { return RunFrameCatching(*session); },
        [session] {
            if (session->failed) return 1;
            if (session->bot) session->bot->PrintSummary();
            return SaveScreenshotIfAsked(session->options);
        });
}
} // namespace

int RunApplication(const Options& options) {
    try {
        return Run(options);
    } catch (const Platform::ContentError& e) {
        std::fprintf(stderr, "brakka: %s\n", e.what());
        return 1;
    }
}

} // namespace Brakka
