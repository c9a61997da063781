// Every scene, template and settings asset in content/ loads without a content error.

#include "app/GameTypes.h"
#include "app/SceneQueries.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ContentError.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/RenderSystem.h"
#include "presentation/music/LevelMusic.h"
#include "presentation/music/MusicPlayer.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Names of the JSON files below content/<folder>, as the resource store spells them.
std::vector<std::string> NamesUnder(const std::string& folder) {
    // A file in a subfolder keeps that subfolder in its name, so callers can pass the name
    // straight to the resource loaders.
    std::vector<std::string> names;
    const fs::path root = fs::path(BRAKKA_CONTENT_DIR) / folder;
    // A missing folder gives an empty list, because the recursive iterator would throw on it. A
    // caller that needs files has to check for emptiness itself.
    if (!fs::exists(root)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        // The root and the extension are dropped and the separators become forward slashes on
        // every platform: assets/spawns/x.json under "assets" is listed as "spawns/x".
        names.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
    }
    return names;
}

// Points the engine at the real content directory and registers the game's types before a test
// body runs, so type names found in the JSON can be looked up in the registry.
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
        // The asset's type has to be known before it can be loaded, so the file is first parsed
        // here just for its "type" field and then loaded again through Resources.
        std::ifstream in(fs::path(BRAKKA_CONTENT_DIR) / "assets" / (name + ".json"));
        const auto json = nlohmann::json::parse(in);
        const auto* info = Platform::TypeRegistry::Global().Find(json.at("type").get<std::string>());
        // An unknown type ends the whole test, since info is dereferenced next. A failed load
        // below is only recorded, and the loop goes on to the other assets.
        ASSERT_NE(info, nullptr) << "unknown asset type " << json.at("type");
        // The outer check catches a thrown content error, the inner one a load that returns null
        // without throwing.
        EXPECT_NO_THROW(EXPECT_NE(Platform::Resources::LoadAsset(info->type, name), nullptr));
    }
}

// Unlike the settings and templates tests, this one doesn't require any files: an empty or missing
// folder passes.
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
    // The frames run once, after the loop, with the instances of all the templates together. A
    // failure here therefore carries no template name in its trace.
    StepFrames(3);
}

TEST_F(GameContent, EverySceneOfTheBuildListLoads) {
    const int count = Platform::SceneManager::SceneCountInBuildSettings();
    ASSERT_GE(count, 8) << "the game scene, six levels and a bonus level";
    for (int i = 0; i < count; ++i) {
        const std::string name = Platform::SceneManager::GetSceneNameByBuildIndex(i);
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(Platform::SceneManager::LoadSceneNow(name, Platform::LoadSceneMode::Single));
        // Stepping inside the loop charges an error from a scene's first frames to that scene's
        // name in the trace.
        EXPECT_NO_THROW(StepFrames(2));
    }
}

TEST_F(GameContent, EveryLevelHasMusicOfItsOwnLoopingUnderTheEffects) {
    Platform::SceneManager::LoadSceneNow("Game", Platform::LoadSceneMode::Single);
    StepFrames(1);
    auto& found = Brakka::SceneQueries::Current();
    const auto& players = found.All<Brakka::MusicPlayer>();
    ASSERT_EQ(players.size(), 1u);
    const Brakka::MusicPlayer& music = *players.front();
    ASSERT_TRUE(music._menuTrack && music._source);
    const float musicVolume = music._source->GetVolume();
    EXPECT_TRUE(music._source->GetLoop());
    for (const Platform::AudioSource* effect : found.All<Platform::AudioSource>()) {
        // The music's own source is among the sources found. Compared with itself it would fail
        // the strict less-than, so it is skipped.
        if (effect == music._source.Get()) continue;
        EXPECT_LT(musicVolume, effect->GetVolume())
            << "the music sits under the effect on " << effect->GetGameObject().GetName();
    }
    // Seeding the set with the menu's track makes a level that reuses the menu music fail as well.
    // The set holds copies of the names, so it doesn't depend on the scene that is replaced below.
    std::set<std::string> tracks{music._menuTrack->GetName()};
    const int count = Platform::SceneManager::SceneCountInBuildSettings();
    // Build index 0 is left out, so the scene there isn't asked for level music.
    for (int i = 1; i < count; ++i) {
        const std::string name = Platform::SceneManager::GetSceneNameByBuildIndex(i);
        SCOPED_TRACE(name);
        Platform::SceneManager::LoadSceneNow(name, Platform::LoadSceneMode::Single);
        StepFrames(1);
        const Brakka::LevelMusic* level = Brakka::LevelMusic::Current();
        ASSERT_NE(level, nullptr);
        ASSERT_NE(level->_track, nullptr);
        // insert reports false in second when the name is already present, so the first level to
        // repeat an earlier track is the one that fails.
        EXPECT_TRUE(tracks.insert(level->_track->GetName()).second) << "each level has a track of its own";
        EXPECT_GT(level->_track->Length(), 4.0f) << "a loop of a few bars";
    }
}

} // namespace
