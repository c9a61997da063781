#pragma once

#include <filesystem>
#include <string>

namespace Platform {

// Holds the data directory for one program at a time, so that two programs never interleave
// their writes to one save. The lock is an advisory lock on a small file in the directory; the
// system drops it when the program ends, however it ends.
class DataDirectoryLock {
public:
    enum class State {
        Held,      // this program has the directory to itself
        InUse,     // another program holds it; Problem() says which
        Unwritable // the directory cannot be written; Problem() says why (nothing to protect)
    };

    // Creates the directory if needed and takes its lock without waiting.
    explicit DataDirectoryLock(const std::filesystem::path& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    State GetState() const { return _state; }
    const std::string& Problem() const { return _problem; }

    static constexpr const char* FileName = "brakka.lock";

private:
    void Take(const std::filesystem::path& file);
    void WriteOwner(const std::filesystem::path& file);

    int _fd = -1;
    State _state = State::Unwritable;
    std::string _problem;
};

} // namespace Platform
