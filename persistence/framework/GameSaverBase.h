#pragma once

#include "persistence/framework/GameSaverSettings.h"

#include <functional>
#include <memory>

namespace Tovel::Save {

// The parts of the saver that do not depend on the record type: settings and deleting saves.
class GameSaverBase {
public:
    // Set by the record-typed saver on its first use, so that deleting also drops the record.
    static std::function<void()> OnSavesDeleted;

    static GameSaverSettings& Settings() { return GetSettings(); }
    // The "GameSaverSettings" asset when the project ships one, else the defaults; cached.
    static GameSaverSettings& GetSettings();

    // Deletes every file directly inside the saves directory; folders below it are kept.
    static void DeleteSaves();
    static void DeleteAllSaves();

    // Where settings come from; by default the resource store. Null falls back to the default
    // source. The cache is dropped, so the next request asks again.
    static void SetSettingsSource(std::function<std::shared_ptr<GameSaverSettings>()> source);
    static void ClearCachedSettings();
    // The project's "GameSaverSettings" asset, or null when it ships none. Names that lead outside
    // the data directory are a content error.
    static std::shared_ptr<GameSaverSettings> LoadSettingsAsset();

private:
    static std::shared_ptr<GameSaverSettings> _settings;
    static std::function<std::shared_ptr<GameSaverSettings>()> _source;
};

} // namespace Tovel::Save
