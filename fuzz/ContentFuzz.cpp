// Feeds arbitrary bytes to the content loader as a scene, a template or a settings asset (the
// first byte chooses: 'S', 'T', anything else an asset). Bad content must end as a ContentError;
// any other escape, a crash, a hang or running out of memory is a finding.
#include "fuzz/FuzzTypes.h"
#include "platform/core/ContentError.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A content folder of its own with an empty scene, and a template that copies the fuzzed one
// (so a fuzzed template that copies "Other" makes a cycle of two).
struct Setup {
    fs::path root;
    std::unique_ptr<Platform::Engine> engine;

    Setup() {
        root = fs::temp_directory_path() / ("brakka-fuzz-content-" + std::to_string(::getpid()));
        fs::remove_all(root);
        WriteFile(root / "project.json", R"({"scenes": ["Empty"], "layers": ["Default", "Fighters"]})");
        WriteFile(root / "scenes/Empty.json", R"({"objects": []})");
        WriteFile(root / "templates/Other.json", R"({"name": "Other", "children": [{"template": "Fuzz"}]})");
        Platform::EngineOptions options;
        options.contentRoot = root;
        options.dataDirectory = root / "data";
        engine = std::make_unique<Platform::Engine>(options);
        Fuzzing::RegisterFuzzTypes();
    }
};

Setup& TheSetup() {
    static Setup setup;
    return setup;
}

void LoadOne(char kind) {
    if (kind == 'S') {
        Platform::SceneManager::LoadSceneNow("Fuzz", Platform::LoadSceneMode::Single);
    } else if (kind == 'T') {
        Platform::Instantiate(Platform::Resources::LoadTemplate("Fuzz"));
    } else {
        Platform::Resources::Load<Fuzzing::FuzzSettings>("Fuzz");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Setup& setup = TheSetup();
    const char kind = static_cast<char>(data[0]);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const char* folder = kind == 'S' ? "scenes" : kind == 'T' ? "templates" : "assets";
    fs::remove(setup.root / "scenes/Fuzz.json");
    fs::remove(setup.root / "templates/Fuzz.json");
    fs::remove(setup.root / "assets/Fuzz.json");
    WriteFile(setup.root / folder / "Fuzz.json", text);
    Platform::Resources::ClearCache();
    Platform::SceneManager::LoadSceneNow("Empty", Platform::LoadSceneMode::Single);
    try {
        LoadOne(kind);
        setup.engine->Frame(1.0f / 60.0f);
    } catch (const Platform::ContentError&) {
    }
    return 0;
}
