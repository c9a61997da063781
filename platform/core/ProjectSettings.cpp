/*
 * Holds one process-wide settings value that Set replaces whole and the lookups read. Load turns
 * the project file, or an empty object when there is none, into a call to Set. Scene and layer
 * numbers are positions in their lists, so reordering a list in content renumbers them.
 */
#include "platform/core/ProjectSettings.h"

#include "platform/core/ContentError.h"
#include "platform/core/Resources.h"

#include <algorithm>

namespace Platform {

namespace {
struct Settings {
    nlohmann::json json = nlohmann::json::object();
    std::vector<std::string> scenes;
    std::vector<std::string> layers{"Default"};
    std::vector<std::string> tags{"Untagged"};
};

Settings& S() {
    static Settings settings;
    return settings;
}

// A missing key, or settings that are not a JSON object, give an empty list; a wrong type throws
// with the key as the field.
std::vector<std::string> Names(const nlohmann::json& json, const char* key, const char* file) {
    std::vector<std::string> names;
    if (!json.contains(key)) return names;
    const auto& list = json[key];
    if (!list.is_array()) throw ContentError(file, "", key, "expected a list of names");
    for (const auto& item : list) {
        if (!item.is_string()) throw ContentError(file, "", key, "expected names as texts");
        names.push_back(item.get<std::string>());
    }
    return names;
}
} // namespace

void ProjectSettings::Set(const nlohmann::json& settings) {
    const char* file = "project.json";
    // Resets first so nothing from an earlier call stays; if a list below throws, the lists after
    // it keep their defaults.
    S() = Settings{};
    S().json = settings;
    S().scenes = Names(settings, "scenes", file);
    // The file's layers replace "Default" rather than follow it, so its first name becomes layer
    // 0; an empty list keeps the default.
    if (auto layers = Names(settings, "layers", file); !layers.empty()) {
        if (layers.size() > 32) throw ContentError(file, "", "layers", "at most 32 layers");
        S().layers = layers;
    }
    // Tags are added after "Untagged", which therefore stays known whatever the file lists.
    for (auto& tag : Names(settings, "tags", file))
        S().tags.push_back(tag);
}

void ProjectSettings::Load() {
    const auto file = Resources::ContentRoot() / "project.json";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Set(nlohmann::json::object());
        return;
    }
    Set(Resources::ReadJson(file));
}

const nlohmann::json& ProjectSettings::Json() {
    return S().json;
}
const std::vector<std::string>& ProjectSettings::BuildScenes() {
    return S().scenes;
}

int ProjectSettings::BuildIndexOf(const std::string& scene) {
    const auto& s = S().scenes;
    auto it = std::find(s.begin(), s.end(), scene);
    return it == s.end() ? -1 : static_cast<int>(it - s.begin());
}

int ProjectSettings::NameToLayer(const std::string& name) {
    const auto& l = S().layers;
    auto it = std::find(l.begin(), l.end(), name);
    return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}

std::string ProjectSettings::LayerToName(int layer) {
    const auto& l = S().layers;
    return layer >= 0 && layer < static_cast<int>(l.size()) ? l[static_cast<std::size_t>(layer)]
                                                            : std::string();
}

bool ProjectSettings::IsKnownTag(const std::string& tag) {
    const auto& t = S().tags;
    return std::find(t.begin(), t.end(), tag) != t.end();
}

} // namespace Platform
