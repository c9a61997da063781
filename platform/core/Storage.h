#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

// The per-user persistent data directory, with whole-file reads and atomic writes.
class Storage {
public:
    static void SetDataDirectory(const std::filesystem::path& directory);
    static const std::filesystem::path& DataDirectory();
    // The application's default per-user directory (SDL's preference path, or ~/.local/share).
    static std::filesystem::path DefaultDataDirectory();

    // True for a relative path that stays inside the data directory (no "..", not absolute).
    static bool IsSafeRelativePath(const std::string& relative);
    // Paths are relative to the data directory; an unsafe one fails.
    static std::optional<std::string> ReadFile(const std::string& relative);
    static bool Exists(const std::string& relative);
    // Writes a temporary file, flushes it to disk and renames it over the old one, so a crash
    // leaves either the old or the new file, never half of one. Creates folders as needed.
    static bool WriteFileAtomic(const std::string& relative, const std::string& contents);
    static bool Delete(const std::string& relative);
    // Moves a file aside (for a damaged save) as "<file><suffix>", then "<file><suffix>.1", ...
    // never over an earlier copy; keeps the newest keep copies. Returns the new relative name.
    static std::optional<std::string> MoveAside(const std::string& relative, const std::string& suffix,
                                                int keep = 5);
    static std::filesystem::path FullPath(const std::string& relative);

    // A failed write says "progress will not be saved: <reason>" once per data directory and
    // stays quiet after that, so a read-only folder or a full disk costs one line, not one a save.
    static void ReportUnwritable(const std::string& reason);
};

} // namespace Platform
