/*
 * Supplies the save settings and deletes save files. Settings are resolved on first request, from
 * the custom source if one is set and otherwise from the asset, with the defaults standing in for
 * null, and stay cached until the source changes or the cache is cleared.
 */
#include "persistence/framework/GameSaverBase.h"

#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Storage.h"

#include <filesystem>

namespace Tovel::Save {

std::function<void()> GameSaverBase::OnSavesDeleted;
std::shared_ptr<GameSaverSettings> GameSaverBase::_settings;
std::function<std::shared_ptr<GameSaverSettings>()> GameSaverBase::_source;

GameSaverSettings& GameSaverBase::GetSettings() {
    if (!_settings) {
        _settings = _source ? _source() : LoadSettingsAsset();
        if (!_settings) _settings = GameSaverSettings::DefaultSettings();
    }
    // The reference points into the cached object, so do not hold it across SetSettingsSource or
    // ClearCachedSettings.
    return *_settings;
}

std::shared_ptr<GameSaverSettings> GameSaverBase::LoadSettingsAsset() {
    if (Platform::Resources::ContentRoot().empty()) return nullptr;
    auto settings = Platform::Resources::Load<GameSaverSettings>("GameSaverSettings");
    if (!settings) return nullptr;
    if (auto problem = settings->Problem()) {
        auto file = Platform::Resources::FindFile("assets", "GameSaverSettings", ".json");
        // Searching backwards from position 0 is a prefix test: a problem text that starts with
        // "_saveName" is reported against that field, any other against the directory.
        const std::string field =
            problem->rfind("_saveName", 0) == 0 ? "_saveName" : "_savesRelativeDirectory";
        throw Platform::ContentError(file ? Platform::Resources::DisplayName(*file) : "GameSaverSettings",
                                     "GameSaverSettings", field, *problem);
    }
    return settings;
}

void GameSaverBase::SetSettingsSource(std::function<std::shared_ptr<GameSaverSettings>()> source) {
    _source = std::move(source);
    _settings = nullptr;
}

void GameSaverBase::ClearCachedSettings() {
    _settings = nullptr;
}

void GameSaverBase::DeleteSaves() {
    const std::string& relative = Settings().SavesRelativeDirectory();
    // An empty path passes; a non-empty one that fails the check ends the call before any file is
    // touched.
    if (!relative.empty() && !Platform::Storage::IsSafeRelativePath(relative)) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path directory = Settings().SavesFullDirectory();
    if (!fs::is_directory(directory, ec)) return;
    for (const auto& entry : fs::directory_iterator(directory, ec)) {
        if (entry.is_regular_file(ec)) fs::remove(entry.path(), ec);
        if (ec) Platform::Log::Error("Could not delete " + entry.path().string());
    }
}

void GameSaverBase::DeleteAllSaves() {
    DeleteSaves();
    // Called after the deletion because the record-typed saver writes its file again here, and
    // DeleteSaves would otherwise remove that new file.
    if (OnSavesDeleted) OnSavesDeleted();
}

} // namespace Tovel::Save
