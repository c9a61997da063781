#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Sdk {

// The record of every call the stand-in SDKs receive: one JSON object per line in
// "sdk-events.jsonl" in the data directory, with "sdk", "call" and the arguments by name.
// Values of fields that hold secrets (tokens, keys) never reach the file, at any depth. Written
// through one open handle; past the size cap the file becomes "sdk-events.jsonl.1" (one previous
// file is kept) and a new one starts.
class SdkEventLog {
public:
    static constexpr const char* FileName = "sdk-events.jsonl";
    static constexpr std::uintmax_t DefaultMaxBytes = 256 * 1024;

    // Appends one record. fields holds the call's arguments by name.
    static void Append(const std::string& sdk, const std::string& call,
                       nlohmann::ordered_json fields = nlohmann::ordered_json::object());
    // Appends one record already written as a JSON object on one line (without the line's end), by
    // a stand-in called during play whose fields hold no secrets: nothing is built on the heap.
    static void AppendLine(std::string_view line);
    // A query that games ask every frame: recorded only when its answer differs from the last
    // answer to the same question, so polling does not flood the file.
    static void AppendQuery(const std::string& sdk, const std::string& call, bool answer,
                            nlohmann::ordered_json fields = nlohmann::ordered_json::object());
    // Every record of the current file, oldest first (for tests and tools).
    static std::vector<nlohmann::json> ReadAll();
    // Forgets the remembered query answers (the file itself is left alone).
    static void ResetQueries();
    // The size cap of one file (the stand-ins' settings set it); 0 restores the default.
    static void SetMaxBytes(std::uintmax_t maxBytes);
    // Closes the handle (the next record opens it again).
    static void Close();
    // True for a field name that must never be written anywhere.
    static bool IsSecretField(const std::string& name);
};

} // namespace Platform::Sdk
