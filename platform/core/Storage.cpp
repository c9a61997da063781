/*
 * Reads, writes, deletes and sets aside files below one data directory, which is found on first
 * use unless it was set before. File operations check the relative path first and report failure
 * through their result. Writes go through a temporary file, and successful changes end in
 * KeepChanges for the browser build. A failed write is logged once until the directory changes.
 */
#include "platform/core/Storage.h"

#include "platform/core/Log.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>
#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>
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
    // Does nothing when the page has not defined the function.
    emscripten_run_script("if (Module.brakkaSync) Module.brakkaSync();");
#endif
}

// Whether this data directory has already been reported as unwritable.
bool& WarnedUnwritable() {
    static bool warned = false;
    return warned;
}

std::string Reason(const std::string& what) {
    // Reads errno, so it has to be called before another library call can change it.
    return what + ": " + std::strerror(errno);
}
} // namespace

void Storage::SetDataDirectory(const fs::path& directory) {
    // Setting the same directory again does not bring the warning back.
    if (Directory() != directory) WarnedUnwritable() = false;
    Directory() = directory;
}

void Storage::ReportUnwritable(const std::string& reason) {
    if (WarnedUnwritable()) return;
    WarnedUnwritable() = true;
    Log::Warning("progress will not be saved: " + reason);
}

const fs::path& Storage::DataDirectory() {
    if (Directory().empty()) Directory() = DefaultDataDirectory();
    return Directory();
}

fs::path Storage::DefaultDataDirectory() {
    // SDL knows each platform's per-user place for application data (~/.local/share/... here).
    if (char* pref = SDL_GetPrefPath("Tovel", "Brakka")) {
        fs::path path(pref);
        // SDL allocated the string, so SDL has to free it, after the path has copied it.
        SDL_free(pref);
        return path;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / "Tovel" / "Brakka";
    }
    return fs::current_path() / "brakka-data";
}

bool Storage::IsSafeRelativePath(const std::string& relative) {
    // System calls end a name at its first NUL, so the file opened would differ from the name
    // checked here.
    if (relative.empty() || relative.find('\0') != std::string::npos) return false;
    const fs::path path(relative);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    for (const auto& part : path) {
        // Compares whole components: "a..b" passes, "saves/../x" does not.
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
    // A missing file is an ordinary result and is not logged.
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
    // An error here is not checked, because opening the file below then fails and reports it.
    fs::create_directories(target.parent_path(), ec);
    // Kept in the target's own folder, because a rename replaces a file in one step only within
    // one file system. "save.json" is written as "save.json.tmp".
    const fs::path temporary = target.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        ReportUnwritable(Reason("cannot write " + target.string()));
        return false;
    }
    std::size_t written = 0;
    // One write may take only part of the data: if 600 of 1000 bytes go through, the next call
    // starts at 600 and asks for 400.
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    const bool ok = written == contents.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || std::rename(temporary.c_str(), target.c_str()) != 0) {
        // Built before the removal below, which may change errno.
        const std::string reason = Reason("cannot write " + target.string() + " (the old file is kept)");
        fs::remove(temporary, ec);
        ReportUnwritable(reason);
        return false;
    }
    KeepChanges();
    return true;
}

bool Storage::Delete(const std::string& relative) {
    std::error_code ec;
    // False for a refused path, a file that was not there and a failed removal alike.
    const bool removed = IsSafeRelativePath(relative) && fs::remove(FullPath(relative), ec);
    if (removed) KeepChanges();
    return removed;
}

namespace {
// The numbers of the copies moved aside so far: "<file><suffix>" is 0, "<file><suffix>.N" is N.
std::vector<long long> CopyNumbers(const fs::path& original, const std::string& suffix) {
    std::vector<long long> numbers;
    const std::string base = original.filename().string() + suffix;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(original.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name == base) {
            numbers.push_back(0);
        } else if (name.size() > base.size() + 1 && name.compare(0, base.size() + 1, base + ".") == 0) {
            // At most 12 digits are accepted, which a long long holds, so stoll cannot overflow.
            // Names with anything else after the dot are not counted as copies.
            const std::string digits = name.substr(base.size() + 1);
            if (digits.size() <= 12 && digits.find_first_not_of("0123456789") == std::string::npos)
                numbers.push_back(std::stoll(digits));
        }
    }
    // Directory order is unspecified, and MoveAside relies on the oldest being first and the
    // highest last.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::string CopyName(const std::string& relative, const std::string& suffix, long long number) {
    return relative + suffix + (number == 0 ? "" : "." + std::to_string(number));
}
} // namespace

std::optional<std::string> Storage::MoveAside(const std::string& relative, const std::string& suffix,
                                              int keep) {
    // With keep below 1 the copy just made would be removed as well.
    if (!IsSafeRelativePath(relative) || keep < 1) return std::nullopt;
    // Never overwrite an earlier copy: the new one takes the next number, so the highest is the
    // newest. Beyond keep copies, the oldest go.
    std::vector<long long> numbers = CopyNumbers(FullPath(relative), suffix);
    // Gaps are not filled: after 0 and 3 comes 4, so a higher number still means a newer copy.
    const long long next = numbers.empty() ? 0 : numbers.back() + 1;
    const std::string candidate = CopyName(relative, suffix, next);
    std::error_code ec;
    fs::rename(FullPath(relative), FullPath(candidate), ec);
    // Older copies are removed only after the move has succeeded.
    if (ec) return std::nullopt;
    numbers.push_back(next);
    // With keep 5 and copies 0 to 5, only 0 goes, as 1 + 5 is not below 6. Adding keep, not
    // subtracting it from the size, avoids unsigned wrap-around when there are fewer copies.
    for (std::size_t i = 0; i + static_cast<std::size_t>(keep) < numbers.size(); ++i)
        fs::remove(FullPath(CopyName(relative, suffix, numbers[i])), ec);
    KeepChanges();
    return candidate;
}

} // namespace Platform
