#include "platform/sdk/SdkEventLog.h"

#include "platform/core/Log.h"
#include "platform/core/Storage.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

namespace Platform::Sdk {

namespace {
std::map<std::string, bool>& LastAnswers() {
    static std::map<std::string, bool> answers;
    return answers;
}

void Redact(nlohmann::ordered_json& fields) {
    if (!fields.is_object()) return;
    for (auto& [name, value] : fields.items()) {
        if (SdkEventLog::IsSecretField(name)) {
            value = "(hidden)";
        } else if (value.is_object()) {
            Redact(value);
        }
    }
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
    const auto path = Storage::DataDirectory() / FileName;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::app);
    if (!out) {
        Storage::ReportUnwritable("cannot write " + path.string());
        return;
    }
    out << record.dump() << '\n';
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
