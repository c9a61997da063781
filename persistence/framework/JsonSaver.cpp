/*
 * Moves save text between memory and the storage layer. FileOf builds the path for both
 * directions, so a write and a later read with the same directory and name reach the same file.
 */
#include "persistence/framework/JsonSaver.h"

#include "platform/core/Storage.h"

namespace Tovel::Save {

bool JsonSaver::CheckOrCreateDirectory(const std::string& directory) {
    if (directory.empty()) return true;
    if (!Platform::Storage::IsSafeRelativePath(directory)) return false;
    // With an error_code, failure is reported instead of thrown; a directory that already exists
    // sets no error and counts as success.
    std::error_code ec;
    std::filesystem::create_directories(Platform::Storage::FullPath(directory), ec);
    return !ec;
}

bool JsonSaver::WriteText(const std::string& directory, const std::string& fileName,
                          const std::string& text) {
    // WriteFileAtomic creates missing folders itself and refuses paths outside the data directory.
    return Platform::Storage::WriteFileAtomic(FileOf(directory, fileName), text);
}

std::optional<std::string> JsonSaver::ReadText(const std::string& directory, const std::string& fileName) {
    const std::string file = FileOf(directory, fileName);
    // An absent file means no save, while a failed read throws, so an unreadable save is not
    // mistaken for a missing one.
    if (!Platform::Storage::Exists(file)) return std::nullopt;
    auto text = Platform::Storage::ReadFile(file);
    if (!text) throw SaveFormatError("", "the file exists but could not be read");
    return text;
}

} // namespace Tovel::Save
