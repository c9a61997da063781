#pragma once

#include "app/Options.h"
#include "app/Recording.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Brakka {

// A folder below the system's temporary one, removed with its contents when this goes away.
class TemporaryDirectory {
public:
    // Empty path when none could be made.
    explicit TemporaryDirectory(const std::string& prefix);
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// A checked recording and the options it is replayed with (its seed and start, and a temporary
// data directory unless one was given, so a replay never overwrites a player's own save).
struct ReplayStart {
    Options options;
    Recording recording;
    std::unique_ptr<TemporaryDirectory> dataDirectory;
};

// Reads and checks the recording named by options.replay before anything else runs; nothing with
// the one line to print in error when it is damaged or was made with other content or another
// version (unless options.replayAnyway).
std::optional<ReplayStart> PrepareReplay(const Options& options, std::string& error);
// Once the engine runs and before the first scene loads: puts the recorded start save in place.
std::unique_ptr<InputReplayer> StartReplay(Recording recording);
// Opens the recording file and writes its header for this run.
std::unique_ptr<InputRecorder> StartRecording(const Options& options,
                                              const std::filesystem::path& contentRoot, std::string& error);
// Moves the save's progress to the level asked for by --level (0 is the bonus level).
void ApplyStartLevel(std::optional<int> level);
// The content folder the options name (the one next to the sources by default).
std::filesystem::path ContentRootOf(const Options& options);

} // namespace Brakka
