#include "platform/sdk/SdkEventLog.h"

#include "platform/core/Log.h"
#include "platform/core/Storage.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace Platform::Sdk {

namespace {
std::map<std::string, bool>& LastAnswers() {
    static std::map<std::string, bool> answers;
    return answers;
}

// Hides secret fields at any depth, inside objects and arrays alike.
void Redact(nlohmann::ordered_json& value) {
    if (value.is_array()) {
        for (auto& item : value)
            Redact(item);
        return;
    }
    if (!value.is_object()) return;
    for (auto& [name, item] : value.items()) {
        if (SdkEventLog::IsSecretField(name)) {
            item = "(hidden)";
        } else {
            Redact(item);
        }
    }
}

// The one handle the log is written through, reopened only when the data directory changes or
// the file was removed underneath it, and the size written so far for the rotation.
struct OpenLog {
    std::filesystem::path directory; // the data directory the file was opened in
    std::filesystem::path path;
    std::ofstream out;
    std::uintmax_t size = 0;
    std::uintmax_t maxBytes = SdkEventLog::DefaultMaxBytes;
};

OpenLog& TheLog() {
    static OpenLog log;
    return log;
}

// The open file's path is built only when the data directory changes or the file went away, so
// that a record written during play allocates nothing.
bool EnsureOpen(OpenLog& log) {
    const std::filesystem::path& directory = Storage::DataDirectory();
    std::error_code ec;
    if (log.out.is_open() && log.directory.native() == directory.native() &&
        std::filesystem::exists(log.path, ec)) {
        return true;
    }
    log.out.close();
    log.out.clear();
    const std::filesystem::path path = directory / SdkEventLog::FileName;
    std::filesystem::create_directories(path.parent_path(), ec);
    log.out.open(path, std::ios::app | std::ios::binary);
    log.directory = directory;
    log.path = path;
    const auto size = std::filesystem::file_size(path, ec);
    log.size = ec ? 0 : size;
    return log.out.is_open();
}

// Keeps one previous file: the current one becomes "<name>.1" (replacing the older one).
void Rotate(OpenLog& log) {
    log.out.close();
    std::error_code ec;
    std::filesystem::path previous = log.path;
    previous += ".1";
    std::filesystem::rename(log.path, previous, ec);
    if (ec) std::filesystem::remove(log.path, ec);
    log.out.clear();
    log.out.open(log.path, std::ios::trunc | std::ios::binary);
    log.size = 0;
}
} // namespace

bool SdkEventLog::IsSecretField(const std::string& name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"token", "secret", "password", "apikey", "api_key", "sdkkey", "sdk_key"}) {
        if (lower.find(word) != std::string::npos) return true;
    }
    return false;
}

void SdkEventLog::Append(const std::string& sdk, const std::string& call, nlohmann::ordered_json fields) {
    if (!fields.is_object()) fields = nlohmann::ordered_json::object();
    Redact(fields);
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["sdk"] = sdk;
    record["call"] = call;
    for (auto& [name, value] : fields.items()) {
        if (name != "sdk" && name != "call") record[name] = value;
    }
    AppendLine(record.dump());
}

void SdkEventLog::AppendLine(std::string_view line) {
    OpenLog& log = TheLog();
    if (!EnsureOpen(log)) {
        Storage::ReportUnwritable("cannot write " + log.path.string());
        return;
    }
    const std::size_t size = line.size() + 1;
    if (log.size > 0 && log.size + size > log.maxBytes) Rotate(log);
    log.out << line << '\n';
    log.out.flush(); // a crash keeps every record written before it
    log.size += size;
}

void SdkEventLog::SetMaxBytes(std::uintmax_t maxBytes) {
    TheLog().maxBytes = maxBytes > 0 ? maxBytes : DefaultMaxBytes;
}

void SdkEventLog::Close() {
    TheLog().out.close();
    TheLog().path.clear();
    TheLog().directory.clear();
}

void SdkEventLog::AppendQuery(const std::string& sdk, const std::string& call, bool answer,
                              nlohmann::ordered_json fields) {
    if (!fields.is_object()) fields = nlohmann::ordered_json::object();
    const std::string key = sdk + "|" + call + "|" + fields.dump();
    auto& answers = LastAnswers();
    auto it = answers.find(key);
    if (it != answers.end() && it->second == answer) return;
    answers[key] = answer;
    fields["result"] = answer;
    Append(sdk, call, std::move(fields));
}

std::vector<nlohmann::json> SdkEventLog::ReadAll() {
    std::vector<nlohmann::json> records;
    std::ifstream in(Storage::DataDirectory() / FileName);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        auto record = nlohmann::json::parse(line, nullptr, false);
        if (!record.is_discarded()) records.push_back(std::move(record));
    }
    return records;
}

void SdkEventLog::ResetQueries() {
    LastAnswers().clear();
}

} // namespace Platform::Sdk
