/*
 * Turns command-line options into a replay or a recording that begins from a known state. A replay
 * takes two steps: PrepareReplay reads the file and settles the options before the engine exists,
 * then StartReplay installs the recorded save and screen size once it runs. StartRecording
 * captures the same facts from the current run, which is what lets a later replay compare and
 * restore them.
 */
#include "app/ReplaySetup.h"

#include "app/ContentDigest.h"
#include "flow/LevelSequencer.h"
#include "persistence/GameSaver.h"
#include "persistence/framework/JsonFields.h"
#include "persistence/framework/JsonSaver.h"
#include "platform/core/Input.h"

#include <cstdlib>

namespace Brakka {

namespace {
// What differs between the recording and this program, or empty.
std::string Difference(const RecordingHeader& header, const std::string& contentDigest) {
    std::string differs;
    if (header.version != BRAKKA_VERSION)
        differs = "version " + header.version + " (this is version " BRAKKA_VERSION ")";
    if (header.contentDigest != contentDigest) {
        if (!differs.empty()) differs += " and ";
        differs += "content digest " + header.contentDigest + " (this content is " + contentDigest + ")";
    }
    return differs;
}

// Takes the save and screen size as they are at the call, so it must run before play changes
// either.
RecordingHeader HeaderFor(const Options& options, const std::filesystem::path& contentRoot) {
    RecordingHeader header;
    header.version = BRAKKA_VERSION;
    header.contentDigest = ContentDigest(contentRoot);
    header.seed = options.seed;
    header.skill = options.autoplay ? options.botSkill : std::string();
    header.startLevel = options.startLevel;
    header.save = Tovel::Save::ToJsonText(GameSaver::Save());
    header.screen = Platform::Input::ScreenSize();
    return header;
}
} // namespace

TemporaryDirectory::TemporaryDirectory(const std::string& prefix) {
    // mkdtemp replaces the six X characters in place, which is why it gets a writable string. On
    // failure _path stays empty.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data())) _path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!_path.empty()) std::filesystem::remove_all(_path, ec);
}

std::filesystem::path ContentRootOf(const Options& options) {
    return options.contentDirectory.empty() ? std::filesystem::path(BRAKKA_DEFAULT_CONTENT_DIR)
                                            : options.contentDirectory;
}

std::optional<ReplayStart> PrepareReplay(const Options& options, std::string& error) {
    RecordingRead read = ReadRecording(*options.replay);
    if (!read.recording) {
        error = read.error;
        return std::nullopt;
    }
    const RecordingHeader& header = read.recording->header;
    const std::string differs = Difference(header, ContentDigest(ContentRootOf(options)));
    if (!differs.empty() && !options.replayAnyway) {
        error = "the recording " + options.replay->string() + " was made with " + differs +
                "; --replay-anyway plays it regardless";
        return std::nullopt;
    }
    // header still refers to the recording moved from here. Only seed and startLevel are read
    // afterwards, and moving merely copies those; its strings could not be relied on.
    ReplayStart start{options, std::move(*read.recording), nullptr};
    start.options.seed = header.seed;
    start.options.startLevel = header.startLevel;
    if (start.options.dataDirectory.empty()) {
        // ReplayStart owns this directory, so it has to outlive the replay that uses the path.
        start.dataDirectory = std::make_unique<TemporaryDirectory>("brakka-replay");
        if (start.dataDirectory->Path().empty()) {
            error = "cannot make a temporary data directory for the replay";
            return std::nullopt;
        }
        start.options.dataDirectory = start.dataDirectory->Path();
    }
    return start;
}

// The save is written before the loaded record is forgotten, and header is last used before the
// recording moves into the replayer. Without a recorded save, nothing is written.
std::unique_ptr<InputReplayer> StartReplay(Recording recording) {
    const RecordingHeader& header = recording.header;
    const auto& settings = GameSaver::GetSettings();
    if (header.save) {
        Tovel::Save::JsonSaver::WriteText(settings.SavesDirectoryRelative(), settings.SaveName(),
                                          *header.save);
    }
    // Whatever was read before now is not the start the recording had.
    GameSaver::ForgetLoadedRecord();
    Platform::Input::SetScreenSize(header.screen);
    return std::make_unique<InputReplayer>(std::move(recording));
}

std::unique_ptr<InputRecorder> StartRecording(const Options& options,
                                              const std::filesystem::path& contentRoot, std::string& error) {
    return InputRecorder::Open(*options.record, HeaderFor(options, contentRoot), error);
}

// Levels count from 1 on the command line but from 0 in the save, so 3 is stored as 2. Zero
// returns early and leaves the saved level untouched, as does no value.
void ApplyStartLevel(std::optional<int> level) {
    if (!level) return;
    if (*level == 0) {
        BonusLvlManager::BonusLvlActivated = true;
        return;
    }
    GameSaver::Save().LevelInfo.Level = *level - 1;
    GameSaver::SaveChanged();
}

} // namespace Brakka
