// Every scene, template and settings asset in content/ loads without a content error.

#include "app/GameTypes.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ContentError.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/RenderSystem.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Names of the JSON files below content/<folder>, as the resource store spells them.
std::vector<std::string> NamesUnder(const std::string& folder) {
    std::vector<std::string> names;
    const fs::path root = fs::path(BRAKKA_CONTENT_DIR) / folder;
    if (!fs::exists(root)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        names.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
    }
    return names;
}

class GameContent : public Testing::EngineTest {
protected:
    GameContent() : EngineTest(BRAKKA_CONTENT_DIR) {
        GetEngine().AddSystem(std::make_unique<Platform::RenderSystem>());
        GetEngine().AddSystem(std::make_unique<Platform::AudioSystem>(true));
        Brakka::RegisterGameTypes();
    }
};

TEST_F(GameContent, EverySettingsAssetLoads) {
    const auto names = NamesUnder("assets");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::ifstream in(fs::path(BRAKKA_CONTENT_DIR) / "assets" / (name + ".json"));
        const auto json = nlohmann::json::parse(in);
        const auto* info = Platform::TypeRegistry::Global().Find(json.at("type").get<std::string>());
        ASSERT_NE(info, nullptr) << "unknown asset type " << json.at("type");
        EXPECT_NO_THROW(EXPECT_NE(Platform::Resources::LoadAsset(info->type, name), nullptr));
    }
}

TEST_F(GameContent, EveryClipAndControllerLoads) {
    for (const std::string& name : NamesUnder("animation/clips")) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(EXPECT_NE(Platform::Resources::Load<Platform::AnimationClip>(name), nullptr));
    }
    for (const std::string& name : NamesUnder("animation/controllers")) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(EXPECT_NE(Platform::Resources::Load<Platform::AnimatorController>(name), nullptr));
    }
}

TEST_F(GameContent, EveryTemplateInstantiates) {
    const auto names = NamesUnder("templates");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(EXPECT_NE(Platform::Instantiate(Platform::Resources::LoadTemplate(name)), nullptr));
    }
    StepFrames(3);
}

TEST_F(GameContent, EverySceneOfTheBuildListLoads) {
    const int count = Platform::SceneManager::SceneCountInBuildSettings();
    ASSERT_GE(count, 8) << "the game scene, six levels and a bonus level";
    for (int i = 0; i < count; ++i) {
        const std::string name = Platform::SceneManager::GetSceneNameByBuildIndex(i);
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(Platform::SceneManager::LoadSceneNow(name, Platform::LoadSceneMode::Single));
        EXPECT_NO_THROW(StepFrames(2));
    }
}

} // namespace
