#include "app/Application.h"

#include "app/AutoplayBot.h"
#include "app/DataDirectoryChoice.h"
#include "app/FrameLoop.h"
#include "app/GameTypes.h"
#include "app/Recording.h"
#include "app/ReplaySetup.h"
#include "app/StateDigest.h"
#include "app/glue/UiPresenter.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ContentError.h"
#include "platform/core/DataDirectoryLock.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StartupHooks.h"
#include "platform/core/Storage.h"
#include "platform/core/Time.h"
#include "platform/render/OffscreenScreenshot.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/sdk/VassikKit.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace Brakka {

namespace {
Platform::EngineOptions EngineOptionsFor(const Options& options, const std::filesystem::path& dataDirectory) {
    Platform::EngineOptions e;
    e.headless = options.headless;
    e.contentRoot = ContentRootOf(options);
    e.dataDirectory = dataDirectory;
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

// The bot's JSON lines, when asked for.
struct JsonOutput {
    std::FILE* file = nullptr;
    bool Open(const std::filesystem::path& path, std::string& error) {
        file = std::fopen(path.c_str(), "w");
        if (!file) error = "cannot write the autoplay JSON file " + path.string();
        return file != nullptr;
    }
    ~JsonOutput() {
        if (file) std::fclose(file);
    }
};

// A window already drew the last frame; a headless run draws it now, offscreen.
int SaveScreenshotIfAsked(Platform::Engine& engine, const Options& options) {
    if (!options.screenshot) return 0;
    std::string error;
    const std::string path = options.screenshot->string();
    const bool saved = options.headless ? Platform::SaveOffscreenScreenshot(engine, path, &error)
                                        : Platform::SaveScreenshot(path, &error);
    if (!saved) {
        std::fprintf(stderr, "brakka: cannot write the screenshot %s: %s\n", options.screenshot->c_str(),
                     error.c_str());
        return 1;
    }
    return 0;
}

// What one run holds from its start to its end; on the heap, because in the browser the frames
// run after the call that set them up has returned.
struct Session {
    Options options;
    std::unique_ptr<Platform::DataDirectoryLock> lock;
    std::unique_ptr<Platform::Engine> engine;
    std::unique_ptr<InputReplayer> replayer;
    std::unique_ptr<InputRecorder> recorder;
    JsonOutput json;
    std::unique_ptr<AutoplayBot> bot;
};

// After the last frame: the bot's summary, the recording's end and the state digest, the screenshot.
int Finish(Session& s, const FramesRun& run) {
    if (s.bot) s.bot->PrintSummary();
    if (s.recorder) s.recorder->Finish(run.frames);
    if (s.recorder || s.replayer) {
        std::fprintf(stdout, "state digest: %s after %ld frames\n", StateDigest().c_str(), run.frames);
        std::fflush(stdout);
    }
    if (!run.framesWritten) return 1;
    return SaveScreenshotIfAsked(*s.engine, s.options);
}

int Run(const Options& asked) {
    std::optional<ReplayStart> replay;
    if (asked.replay) {
        std::string error;
        replay = PrepareReplay(asked, error);
        if (!replay) {
            std::fprintf(stderr, "brakka: %s\n", error.c_str());
            return 1;
        }
    }
    auto session = std::make_shared<Session>();
    Session& s = *session;
    s.options = replay ? replay->options : asked;
    const Options& options = s.options;
    std::error_code ec;
    const auto contentRoot = ContentRootOf(options);
    if (!std::filesystem::is_directory(contentRoot, ec)) {
        std::fprintf(stderr, "brakka: content folder not found: %s\n", contentRoot.c_str());
        // A folder named on the command line is a bad option value; a missing default is a broken checkout.
        return options.contentDirectory.empty() ? 1 : 2;
    }
    const std::filesystem::path dataDirectory = ChooseDataDirectory(options);
    if (dataDirectory.empty()) {
        std::fprintf(stderr, "brakka: cannot make a data directory for the bot; give one with --data-dir\n");
        return 1;
    }
    s.lock = std::make_unique<Platform::DataDirectoryLock>(dataDirectory);
    if (s.lock->GetState() == Platform::DataDirectoryLock::State::InUse) {
        std::fprintf(stderr, "brakka: %s; give another --data-dir or wait for it to end\n",
                     s.lock->Problem().c_str());
        return 1;
    }
    if (options.headless || options.autoplay || options.replay) Platform::Log::SetQuiet(true);
    const Platform::EngineOptions engineOptions = EngineOptionsFor(options, dataDirectory);
    s.engine = std::make_unique<Platform::Engine>(engineOptions);
    if (s.lock->GetState() == Platform::DataDirectoryLock::State::Unwritable)
        Platform::Storage::ReportUnwritable(s.lock->Problem());
    std::string error;
    if (!AddPresentationSystems(*s.engine, options.headless, error)) {
        std::fprintf(stderr, "brakka: %s; run with --headless to play without a window\n", error.c_str());
        return 1;
    }
    RegisterGameTypes();
    Platform::StartupHooks::RunAll();
    if (Platform::SceneManager::SceneCountInBuildSettings() == 0) {
        std::fprintf(stderr, "brakka: content/project.json lists no scenes\n");
        return 1;
    }
    if (replay) s.replayer = StartReplay(std::move(replay->recording));
    if (options.record && !(s.recorder = StartRecording(options, engineOptions.contentRoot, error))) {
        std::fprintf(stderr, "brakka: %s\n", error.c_str());
        return 1;
    }
    ApplyStartLevel(options.startLevel);
    if (options.autoplay) {
        s.bot = std::make_unique<AutoplayBot>(*options.autoplay, stdout, *BotSkill::Named(options.botSkill),
                                              options.seed);
        if (options.autoplayJson && !s.json.Open(*options.autoplayJson, error)) {
            std::fprintf(stderr, "brakka: %s\n", error.c_str());
            return 1;
        }
        s.bot->SetJsonOutput(s.json.file);
    }
    Platform::SceneManager::LoadSceneNow(Platform::SceneManager::GetSceneNameByBuildIndex(0),
                                         Platform::LoadSceneMode::Single);
    return RunFrames(*s.engine, s.options, {s.bot.get(), s.recorder.get(), s.replayer.get()},
                     [session](const FramesRun& run) { return Finish(*session, run); });
}
} // namespace

int RunApplication(const Options& options) {
    try {
        return Run(options);
    } catch (const Platform::ContentError& e) {
        std::fprintf(stderr, "brakka: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        // Still one line and a clean exit code rather than an abort.
        std::fprintf(stderr, "brakka: stopped by an unexpected error: %s\n", e.what());
        return 1;
    }
}

} // namespace Brakka
