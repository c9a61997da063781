#pragma once

#include "platform/core/Input.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brakka {

// What a replay needs to start where the recorded play started.
struct RecordingHeader {
    std::string version;
    std::string contentDigest;
    std::uint32_t seed = 1;
    std::string skill;               // the bot's skill; empty when a person played
    std::optional<int> startLevel;   // as --level gives it (0: the bonus level)
    std::optional<std::string> save; // the save file's text at the start; nothing when there was none
    Platform::Vector2 screen{540, 960};
};

// One input as it reached the game, at a frame: a pointer event, a key press or release, or a new
// screen size (a window resized).
struct RecordedInput {
    enum class Kind { Pointer, Key, Screen };
    long frame = 0;
    Kind kind = Kind::Pointer;
    Platform::PointerEvent pointer;
    Platform::Key key = Platform::Key::Unknown;
    bool down = false;
    Platform::Vector2 screen{0, 0};
};

struct Recording {
    RecordingHeader header;
    std::vector<RecordedInput> inputs; // frames never decrease
    long endFrame = 0;                 // the last frame played (the last input's when the end is missing)
};

// A recording read from a file, or the one line that says what is wrong and on which line.
struct RecordingRead {
    std::optional<Recording> recording;
    std::string error;
};
RecordingRead ReadRecording(const std::filesystem::path& file);

// Writes a play's inputs as line-oriented JSON: the header, then one line per input, then the end.
// Lines are flushed at each finished play and at the end, so a crash keeps what was played.
class InputRecorder {
public:
    // Null with the reason in error when the file cannot be written.
    static std::unique_ptr<InputRecorder> Open(const std::filesystem::path& file,
                                               const RecordingHeader& header, std::string& error);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Writes the inputs that reached this frame.
    void AfterFrame(long frame);
    void Flush();
    // Writes the end line with the last frame played.
    void Finish(long lastFrame);

private:
    explicit InputRecorder(std::FILE* file, Platform::Vector2 screen) : _file(file), _screen(screen) {}
    std::FILE* _file;
    Platform::Vector2 _screen;
    bool _finished = false;
};

// Feeds a recording's inputs to the engine's queues at their frames, in place of live input.
class InputReplayer {
public:
    explicit InputReplayer(Recording recording) : _recording(std::move(recording)) {}
    const RecordingHeader& Header() const { return _recording.header; }
    // Before the engine runs frame number frame: drops live input, queues the recorded one.
    void BeforeFrame(long frame);
    bool Finished(long framesDone) const { return framesDone >= _recording.endFrame; }

private:
    Recording _recording;
    std::size_t _next = 0;
};

} // namespace Brakka
