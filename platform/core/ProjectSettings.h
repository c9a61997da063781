#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Platform {

// Project-wide content settings from content/project.json: the build list of scenes, the layer
// and tag names, and sections other engine areas read (for one, "physics").
class ProjectSettings {
public:
    // Reads content/project.json below the content root; a missing file leaves the defaults.
    static void Load();
    static void Set(const nlohmann::json& settings);
    static const nlohmann::json& Json();

    static const std::vector<std::string>& BuildScenes();
    static int BuildIndexOf(const std::string& scene);
    // -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static bool IsKnownTag(const std::string& tag);
};

} // namespace Platform
