#include "platform/core/Storage.h"

#include "platform/core/Log.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Platform {

namespace fs = std::filesystem;

namespace {
fs::path& Directory() {
    static fs::path directory;
    return directory;
}

// In the browser, files live in memory until the page copies them to IndexedDB; ask it to after
// every change, so that a closed tab keeps the last save.
void KeepChanges() {
#ifdef __EMSCRIPTEN__
    emscripten_run_script("if (Module.brakkaSync) Module.brakkaSync();");
#endif
}
} // namespace

void Storage::SetDataDirectory(const fs::path& directory) {
    Directory() = directory;
}

const fs::path& Storage::DataDirectory() {
    if (Directory().empty()) Directory() = DefaultDataDirectory();
    return Directory();
}

fs::path Storage::DefaultDataDirectory() {
    // SDL knows each platform's per-user place for application data (~/.local/share/... here).
    if (char* pref = SDL_GetPrefPath("Tovel", "Brakka")) {
        fs::path path(pref);
        SDL_free(pref);
        return path;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / "Tovel" / "Brakka";
    }
    return fs::current_path() / "brakka-data";
}

bool Storage::IsSafeRelativePath(const std::string& relative) {
    if (relative.empty() || relative.find('\0') != std::string::npos) return false;
    const fs::path path(relative);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

fs::path Storage::FullPath(const std::string& relative) {
    return DataDirectory() / relative;
}

std::optional<std::string> Storage::ReadFile(const std::string& relative) {
    if (!IsSafeRelativePath(relative)) {
        Log::Error("Refused to read outside the data directory: " + relative);
        return std::nullopt;
    }
    std::ifstream in(FullPath(relative), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Storage::Exists(const std::string& relative) {
    std::error_code ec;
    return IsSafeRelativePath(relative) && fs::is_regular_file(FullPath(relative), ec);
}

bool Storage::WriteFileAtomic(const std::string& relative, const std::string& contents) {
    if (!IsSafeRelativePath(relative)) {
        Log::Error("Refused to write outside the data directory: " + relative);
        return false;
    }
    const fs::path target = FullPath(relative);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    const fs::path temporary = target.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        Log::Error("Could not write " + target.string());
        return false;
    }
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const bool ok = written == contents.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || std::rename(temporary.c_str(), target.c_str()) != 0) {
        fs::remove(temporary, ec);
        Log::Error("Could not write " + target.string() + " (the old file is kept)");
        return false;
    }
    KeepChanges();
    return true;
}

bool Storage::Delete(const std::string& relative) {
    std::error_code ec;
    const bool removed = IsSafeRelativePath(relative) && fs::remove(FullPath(relative), ec);
    if (removed) KeepChanges();
    return removed;
}

std::optional<std::string> Storage::MoveAside(const std::string& relative, const std::string& suffix) {
    if (!IsSafeRelativePath(relative)) return std::nullopt;
    // Never overwrite an earlier backup: number them.
    for (int n = 0; n < 1000; ++n) {
        const std::string candidate = relative + suffix + (n == 0 ? "" : "." + std::to_string(n));
        std::error_code ec;
        if (fs::exists(FullPath(candidate), ec)) continue;
        fs::rename(FullPath(relative), FullPath(candidate), ec);
        if (ec) return std::nullopt;
        KeepChanges();
        return candidate;
    }
    return std::nullopt;
}

} // namespace Platform
