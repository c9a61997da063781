/*
 * Builds the location of the save file from a folder and a base name, and screens both before they
 * are stored. Each setter passes its candidate to Problem together with the other field's current
 * value and assigns only when no problem comes back, so a refusal leaves both fields as they were.
 * The path methods do no checking of their own and simply join the stored names.
 */
#include "persistence/framework/GameSaverSettings.h"

#include "platform/core/Log.h"
#include "platform/core/Storage.h"

namespace Tovel::Save {

// The name has to be relative: the path operator drops the directory when its right side is
// absolute.
std::string JoinRelative(const std::string& directory, const std::string& name) {
    if (directory.empty()) return name;
    return (std::filesystem::path(directory) / name).string();
}

std::optional<std::string> GameSaverSettings::Problem(const std::string& saveName,
                                                      const std::string& directory) {
    if (saveName.empty()) return "_saveName is empty";
    // A separator would turn the name into a path: "a/b" would put the file in a subfolder a.
    if (saveName.find('/') != std::string::npos || saveName.find('\\') != std::string::npos ||
        saveName == "." || saveName == "..") {
        return "_saveName \"" + saveName + "\" is not a plain file name";
    }
    if (!directory.empty() && !Platform::Storage::IsSafeRelativePath(directory)) {
        return "_savesRelativeDirectory \"" + directory + "\" leads outside the data directory";
    }
    // A backslash separates folders on Windows but is an ordinary character elsewhere, so "a\b"
    // would mean two folders or one depending on the platform.
    if (directory.find('\\') != std::string::npos) {
        return "_savesRelativeDirectory \"" + directory + "\" must use '/' between folders";
    }
    return std::nullopt;
}

bool GameSaverSettings::SetSaveName(const std::string& name) {
    if (auto problem = Problem(name, _savesRelativeDirectory)) {
        Platform::Log::Error("GameSaverSettings: refused " + *problem);
        return false;
    }
    _saveName = name;
    return true;
}

bool GameSaverSettings::SetSavesRelativeDirectory(const std::string& directory) {
    if (auto problem = Problem(_saveName, directory)) {
        Platform::Log::Error("GameSaverSettings: refused " + *problem);
        return false;
    }
    _savesRelativeDirectory = directory;
    return true;
}

const std::shared_ptr<GameSaverSettings>& GameSaverSettings::DefaultSettings() {
    // Initialised once, on the first call. Callers share this one object, so a change made through
    // it is seen by all of them.
    static const std::shared_ptr<GameSaverSettings> defaults = std::make_shared<GameSaverSettings>();
    return defaults;
}

std::filesystem::path GameSaverSettings::SavesFullDirectory() const {
    return Platform::Storage::DataDirectory() / _savesRelativeDirectory;
}

std::filesystem::path GameSaverSettings::SavePath() const {
    return SavesFullDirectory() / (_saveName + ".json");
}

std::string GameSaverSettings::SaveFileRelative() const {
    return JoinRelative(_savesRelativeDirectory, _saveName + ".json");
}

} // namespace Tovel::Save
