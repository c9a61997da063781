/*
 * Stores a play's inputs as one JSON object per line and feeds them back at the same frame
 * numbers. The recorder writes the header on opening, appends inputs after each frame, and closes
 * the list with an end line. ReadRecording checks that order while parsing, and the replayer
 * relies on it to walk the inputs with a single forward cursor.
 */
#include "app/Recording.h"

#include "platform/core/Engine.h"
#include "platform/core/KeyNames.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Brakka {

namespace {
using nlohmann::json;

constexpr const char* kFormatKey = "brakka_recording";
// HeaderFrom accepts exactly this number, so raising it makes existing recordings unreadable.
constexpr int kFormat = 1;

const char* PhaseName(Platform::PointerPhase phase) {
    switch (phase) {
    case Platform::PointerPhase::Down:
        return "down";
    case Platform::PointerPhase::Move:
        return "move";
    case Platform::PointerPhase::Up:
        return "up";
    }
    // Reached only by a value outside the three enumerators.
    return "down";
}

std::optional<Platform::PointerPhase> PhaseFromName(const std::string& name) {
    if (name == "down") return Platform::PointerPhase::Down;
    if (name == "move") return Platform::PointerPhase::Move;
    if (name == "up") return Platform::PointerPhase::Up;
    return std::nullopt;
}

// Missing optionals are written as null rather than left out, because HeaderFrom looks up each key
// with at(), which throws when the key is absent.
json HeaderJson(const RecordingHeader& h) {
    return {{kFormatKey, kFormat},
            {"version", h.version},
            {"content", h.contentDigest},
            {"seed", h.seed},
            {"skill", h.skill},
            {"level", h.startLevel ? json(*h.startLevel) : json(nullptr)},
            {"screen", {h.screen.x, h.screen.y}},
            {"save", h.save ? json(*h.save) : json(nullptr)}};
}

// Throws json errors for missing or mistyped fields; the caller names the line.
RecordingHeader HeaderFrom(const json& j) {
    if (!j.is_object() || !j.contains(kFormatKey)) throw std::runtime_error("not a Brakka recording header");
    if (j.at(kFormatKey).get<int>() != kFormat)
        throw std::runtime_error("recording format " + j.at(kFormatKey).dump() + " is not known");
    RecordingHeader h;
    h.version = j.at("version").get<std::string>();
    h.contentDigest = j.at("content").get<std::string>();
    h.seed = j.at("seed").get<std::uint32_t>();
    h.skill = j.at("skill").get<std::string>();
    if (!j.at("level").is_null()) h.startLevel = j.at("level").get<int>();
    const json& screen = j.at("screen");
    h.screen = {screen.at(0).get<float>(), screen.at(1).get<float>()};
    if (!j.at("save").is_null()) h.save = j.at("save").get<std::string>();
    return h;
}

// The keys present decide the kind: "screen" is tested first, then "k", then "p". The pointer
// branch leaves kind alone because it already defaults to Pointer. Problems are thrown, and
// ReadRecording adds the file and line number.
RecordedInput InputFrom(const json& j) {
    if (!j.is_object()) throw std::runtime_error("not an input");
    RecordedInput in;
    in.frame = j.at("f").get<long>();
    if (in.frame < 1) throw std::runtime_error("frame " + std::to_string(in.frame) + " is before the first");
    if (j.contains("screen")) {
        in.kind = RecordedInput::Kind::Screen;
        in.screen = {j.at("screen").at(0).get<float>(), j.at("screen").at(1).get<float>()};
        return in;
    }
    if (j.contains("k")) {
        const auto key = Platform::KeyFromName(j.at("k").get<std::string>());
        if (!key) throw std::runtime_error("unknown key " + j.at("k").dump());
        in.kind = RecordedInput::Kind::Key;
        in.key = *key;
        in.down = j.at("down").get<bool>();
        return in;
    }
    if (!j.contains("p")) throw std::runtime_error("unknown event (not a pointer, a key or a screen size)");
    const auto phase = PhaseFromName(j.at("p").get<std::string>());
    if (!phase) throw std::runtime_error("unknown pointer event " + j.at("p").dump());
    in.pointer = {j.at("id").get<int>(), *phase, {j.at("x").get<float>(), j.at("y").get<float>()}};
    return in;
}

std::string LineError(const std::filesystem::path& file, long line, const std::string& what) {
    return file.string() + " line " + std::to_string(line) + ": " + what;
}

// Reads one line; "" and false at the end of the file. A last line without its newline is cut off.
bool NextLine(std::istream& in, std::string& line, bool& complete) {
    if (!std::getline(in, line)) return false;
    // getline reaches the end of the file only when no newline closed the line, so complete is
    // false just for an unterminated last line.
    complete = !in.eof();
    return true;
}

void Write(std::FILE* file, const json& j) {
    // dump() without an indent gives a single line and escapes newlines inside strings, so even a
    // multi-line save text keeps to one line of the file.
    const std::string text = j.dump();
    std::fprintf(file, "%s\n", text.c_str());
}
} // namespace

// Returns either a recording or an error, and stops at the first bad line. A missing end line is
// accepted, as is an unterminated last line that still parses as a valid entry.
RecordingRead ReadRecording(const std::filesystem::path& file) {
    RecordingRead result;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.error = "cannot read the recording " + file.string();
        return result;
    }
    Recording recording;
    bool ended = false;
    long number = 0;
    std::string line;
    bool complete = true;
    while (NextLine(in, line, complete)) {
        ++number;
        // Tested before parsing, so even a blank line after the end is refused.
        if (ended) {
            result.error = LineError(file, number, "input after the end of the recording");
            return result;
        }
        try {
            const json j = json::parse(line);
            if (number == 1) {
                recording.header = HeaderFrom(j);
            } else if (j.is_object() && j.contains("end")) {
                recording.endFrame = j.at("end").get<long>();
                // With no inputs the lower limit is 0. If the last input is at frame 120, an end
                // of 120 passes and 119 is refused.
                const long last = recording.inputs.empty() ? 0 : recording.inputs.back().frame;
                if (recording.endFrame < last)
                    throw std::runtime_error("the end (frame " + std::to_string(recording.endFrame) +
                                             ") comes before the last input (frame " + std::to_string(last) +
                                             ")");
                ended = true;
            } else {
                RecordedInput input = InputFrom(j);
                // Equal frames are allowed, since several inputs can reach one frame. A smaller
                // one would be held back in BeforeFrame behind the later input ahead of it.
                if (!recording.inputs.empty() && input.frame < recording.inputs.back().frame) {
                    throw std::runtime_error("frames out of order (frame " + std::to_string(input.frame) +
                                             " after frame " + std::to_string(recording.inputs.back().frame) +
                                             ")");
                }
                recording.inputs.push_back(input);
            }
        } catch (const json::parse_error&) {
            // This handler has to come before the std::exception one, which would also catch parse
            // errors and lose the distinction between a bad line and a cut-off one.
            result.error = LineError(file, number, complete ? "not JSON" : "the line is cut off");
            return result;
        } catch (const std::exception& e) {
            result.error = LineError(file, number, e.what());
            return result;
        }
    }
    if (number == 0) {
        result.error = LineError(file, 1, "the file is empty (no header)");
        return result;
    }
    if (!ended) recording.endFrame = recording.inputs.empty() ? 0 : recording.inputs.back().frame;
    result.recording = std::move(recording);
    return result;
}

std::unique_ptr<InputRecorder> InputRecorder::Open(const std::filesystem::path& file,
                                                   const RecordingHeader& header, std::string& error) {
    std::FILE* f = std::fopen(file.c_str(), "w");
    if (!f) {
        error = "cannot write the recording " + file.string();
        return nullptr;
    }
    // The recorder owns the file from here, so its destructor closes it even if writing the header
    // throws.
    std::unique_ptr<InputRecorder> recorder(new InputRecorder(f, header.screen));
    Write(f, HeaderJson(header));
    recorder->Flush();
    return recorder;
}

// Closes the file without adding an end line; that takes a call to Finish beforehand.
InputRecorder::~InputRecorder() {
    std::fclose(_file);
}

// Keys are written before pointers whatever their order within the frame. Replay puts them in
// separate queues, so only the order within each kind is kept.
void InputRecorder::AfterFrame(long frame) {
    for (const auto& [key, down] : Platform::Input::KeyEvents())
        Write(_file, {{"f", frame}, {"k", Platform::KeyName(key)}, {"down", down}});
    for (const Platform::PointerEvent& e : Platform::Input::PointerEvents()) {
        Write(_file, {{"f", frame},
                      {"p", PhaseName(e.phase)},
                      {"id", e.pointerId},
                      {"x", e.position.x},
                      {"y", e.position.y}});
    }
    // After this frame's inputs, which come first. A window resized while this frame
    // was drawn: the next frame sees the new size.
    if (const Platform::Vector2 screen = Platform::Input::ScreenSize(); screen != _screen) {
        _screen = screen;
        // A resize noticed after frame 10 is written for frame 11, ahead of frame 11's own inputs,
        // so frame numbers still never decrease.
        Write(_file, {{"f", frame + 1}, {"screen", {screen.x, screen.y}}});
    }
}

void InputRecorder::Flush() {
    std::fflush(_file);
}

void InputRecorder::Finish(long lastFrame) {
    // A second end line would make the file unreadable, because ReadRecording refuses anything
    // after the first.
    if (_finished) return;
    _finished = true;
    Write(_file, {{"end", lastFrame}});
    Flush();
}

// Call with rising frame numbers, as _next never moves back. With inputs at frames 3, 3 and 5,
// frame 3 queues two, frame 4 none and frame 5 the last. Comparing with <= also delivers inputs
// whose frame was skipped. A screen size is assigned rather than queued, so it stays until the
// next one.
void InputReplayer::BeforeFrame(long frame) {
    Platform::InputState& input = Platform::Engine::Current().GetInput();
    input.keyQueue.clear();
    input.pointerQueue.clear();
    const auto& inputs = _recording.inputs;
    for (; _next < inputs.size() && inputs[_next].frame <= frame; ++_next) {
        const RecordedInput& in = inputs[_next];
        if (in.kind == RecordedInput::Kind::Key)
            input.keyQueue.emplace_back(in.key, in.down);
        else if (in.kind == RecordedInput::Kind::Pointer)
            input.pointerQueue.push_back(in.pointer);
        else
            input.screenSize = in.screen;
    }
}

} // namespace Brakka
