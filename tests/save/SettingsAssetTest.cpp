/*
 * Checks where the saver finds its settings when no source is supplied: in an asset under the
 * content root, or in the defaults if there is none. Each test selects a content folder with
 * UseContent() before it first touches the saver.
 */
#include "SaveFixture.h"

#include "persistence/PersistenceTypes.h"
#include "platform/core/ContentError.h"
#include "platform/core/Resources.h"

namespace Brakka::Testing {
namespace {

using Tovel::Save::GameSaverBase;

// Settings come from the project's own "GameSaverSettings" asset when it ships one.
class SettingsAssetTest : public SaveFixture {
protected:
    // Clearing the cache keeps an asset from an earlier folder from being reused. The null source
    // takes away the fixture's private settings, which would otherwise hide the asset.
    void UseContent(const char* folder) {
        RegisterPersistenceTypes();
        Platform::Resources::SetContentRoot(std::filesystem::path(BRAKKA_TEST_CONTENT_DIR) / "save" / folder);
        Platform::Resources::ClearCache();
        GameSaverBase::SetSettingsSource(nullptr);
    }
    void TearDown() override {
        // The content root and cache are shared by the process, so both are reset for later tests.
        Platform::Resources::ClearCache();
        Platform::Resources::SetContentRoot({});
        SaveFixture::TearDown();
    }
};

TEST_F(SettingsAssetTest, TheProjectAssetPlacesTheSave) {
    UseContent("good");
    GameSaver::Save();
    EXPECT_EQ(ReadText("Saves/Main/Slot1.json"), kFreshSaveText);
    EXPECT_FALSE(Exists("Prog"));
}

TEST_F(SettingsAssetTest, WithoutAnAssetTheDefaultsApply) {
    UseContent("none");
    GameSaver::Save();
    EXPECT_EQ(ReadText("Prog/SData.json"), kFreshSaveText);
}

TEST_F(SettingsAssetTest, AnAssetLeadingOutsideTheDataDirectoryIsAContentError) {
    UseContent("unsafe");
    try {
        GameSaverBase::GetSettings();
        // FAIL() returns from the test instead of throwing, so the handler below cannot swallow
        // it.
        FAIL() << "expected a content error";
    } catch (const Platform::ContentError& e) {
        EXPECT_EQ(e.File(), "assets/GameSaverSettings.json");
        EXPECT_EQ(e.Field(), "_savesRelativeDirectory");
        EXPECT_NE(std::string(e.what()).find("../Elsewhere"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace Brakka::Testing
