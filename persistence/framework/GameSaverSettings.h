#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Tovel::Save {

// Where the save lives: <data directory>/<_savesRelativeDirectory>/<_saveName>.json.
class GameSaverSettings : public Platform::Asset {
public:
    const std::string& SaveName() const { return _saveName; }
    const std::string& SavesRelativeDirectory() const { return _savesRelativeDirectory; }
    // Both setters refuse (log an error and keep the old value) a name that would lead outside the
    // data directory, so a save can never overwrite an arbitrary file.
    bool SetSaveName(const std::string& name);
    bool SetSavesRelativeDirectory(const std::string& directory);

    // The settings object used when the project ships none; made on first request.
    static const std::shared_ptr<GameSaverSettings>& DefaultSettings();

    std::filesystem::path SavesFullDirectory() const;
    std::filesystem::path SavePath() const;
    // The same two places relative to the data directory, as the storage layer takes them.
    std::string SavesDirectoryRelative() const { return _savesRelativeDirectory; }
    std::string SaveFileRelative() const;

    // Why these names are unusable, or nothing when they are fine. Named after the fields.
    static std::optional<std::string> Problem(const std::string& saveName, const std::string& directory);
    std::optional<std::string> Problem() const { return Problem(_saveName, _savesRelativeDirectory); }

    static void Describe(Platform::Fields<GameSaverSettings>& f) {
        f.Add("_saveName", &GameSaverSettings::_saveName);
        f.Add("_savesRelativeDirectory", &GameSaverSettings::_savesRelativeDirectory);
    }

protected:
    std::string _saveName = "SData";
    std::string _savesRelativeDirectory = "Prog";
};

// Joins a relative directory and a file name the way the storage layer expects.
std::string JoinRelative(const std::string& directory, const std::string& name);

} // namespace Tovel::Save
