#include "persistence/framework/GameSaverBase.h"

#include "platform/core/Log.h"
#include "platform/core/Storage.h"

#include <filesystem>

namespace Tovel::Save {

std::function<void()> GameSaverBase::OnSavesDeleted;
GameSaverSettings* GameSaverBase::_settings = nullptr;
std::function<GameSaverSettings*()> GameSaverBase::_source;

GameSaverSettings& GameSaverBase::GetSettings() {
    if (!_settings) {
        if (_source) _settings = _source();
        if (!_settings) _settings = &GameSaverSettings::DefaultSettings();
    }
    return *_settings;
}

void GameSaverBase::SetSettingsSource(std::function<GameSaverSettings*()> source) {
    _source = std::move(source);
    _settings = nullptr;
}

void GameSaverBase::ClearCachedSettings() {
    _settings = nullptr;
}

void GameSaverBase::DeleteSaves() {
    const std::string& relative = Settings().SavesRelativeDirectory();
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
    if (OnSavesDeleted) OnSavesDeleted();
}

} // namespace Tovel::Save
