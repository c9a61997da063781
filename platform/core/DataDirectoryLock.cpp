/*
 * Takes an exclusive lock on a small file in the data directory and keeps the descriptor open for
 * as long as the lock is wanted. Failures are not thrown: the outcome is left in the state and the
 * problem text. The state starts as Unwritable, so an early return only has to set the text.
 */
#include "platform/core/DataDirectoryLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace Platform {

namespace fs = std::filesystem;

namespace {
// Reads at most 31 bytes, and a failed or empty read gives an empty string. "4711\n" comes back as
// "4711".
std::string Owner(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string owner(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!owner.empty() && (owner.back() == '\n' || owner.back() == ' '))
        owner.pop_back();
    return owner;
}
} // namespace

DataDirectoryLock::DataDirectoryLock(const fs::path& directory) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec) {
        _problem = "cannot create " + directory.string() + ": " + ec.message();
        return;
    }
    Take(directory / FileName);
}

DataDirectoryLock::~DataDirectoryLock() {
    if (_fd >= 0) ::close(_fd); // closing drops the lock
}

void DataDirectoryLock::Take(const fs::path& file) {
    // The file is not truncated on opening, because it may still hold the number of the program
    // that has the lock.
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0) {
        _problem = "cannot write " + file.string() + ": " + std::strerror(errno);
        return;
    }
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since the read and the close below may overwrite errno.
        const int error = errno;
        const std::string owner = Owner(_fd);
        ::close(_fd);
        // Keeps the destructor from closing the same descriptor number again.
        _fd = -1;
        if (error != EWOULDBLOCK) {
            _problem = "cannot lock " + file.string() + ": " + std::strerror(error);
            return;
        }
        _state = State::InUse;
        _problem = "the data directory " + file.parent_path().string() + " is in use by another program" +
                   (owner.empty() ? "" : " (process " + owner + ")");
        return;
    }
    _state = State::Held;
    WriteOwner(file);
}

void DataDirectoryLock::WriteOwner(const fs::path& file) {
    // The owner's process number, for the other program's message; a full disk shows here first.
    const std::string owner = std::to_string(::getpid()) + "\n";
    // Emptied first, or a shorter number would leave old digits behind: "99\n" written over
    // "12345\n" reads "99\n45\n".
    if (::ftruncate(_fd, 0) != 0 ||
        ::pwrite(_fd, owner.data(), owner.size(), 0) != static_cast<ssize_t>(owner.size())) {
        _state = State::Unwritable;
        _problem = "cannot write " + file.string() + ": " + std::strerror(errno);
    }
}

} // namespace Platform
