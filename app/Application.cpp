#include "app/Application.h"

#include "app/GameTypes.h"
#include "platform/core/ContentError.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StartupHooks.h"
#include "platform/core/Storage.h"

#include <cstdio>

namespace Brakka {

namespace {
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

int RunHeadless(Platform::Engine& engine, const Options& options) {
    constexpr float kFrame = 1.0f / 60.0f;
    for (long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        engine.Frame(kFrame);
        if (engine.QuitRequested()) break;
    }
    return 0;
}
} // namespace

int RunApplication(const Options& options) {
    try {
        const Platform::EngineOptions engineOptions = EngineOptionsFor(options);
        std::error_code ec;
        if (!std::filesystem::is_directory(engineOptions.contentRoot, ec)) {
            std::fprintf(stderr, "error: content folder not found: %s\n", engineOptions.contentRoot.c_str());
            return 1;
        }
        if (options.headless) Platform::Log::SetQuiet(true);
        Platform::Engine engine(engineOptions);
        RegisterGameTypes();
        Platform::StartupHooks::RunAll();
        if (Platform::SceneManager::SceneCountInBuildSettings() == 0) {
            std::fprintf(stderr, "error: content/project.json lists no scenes\n");
            return 1;
        }
        Platform::SceneManager::LoadSceneNow(Platform::SceneManager::GetSceneNameByBuildIndex(0),
                                             Platform::LoadSceneMode::Single);
        if (!options.headless) {
            std::fprintf(stderr, "error: this build has no window yet; run with --headless\n");
            return 1;
        }
        return RunHeadless(engine, options);
    } catch (const Platform::ContentError& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}

} // namespace Brakka
