#pragma once

#include "platform/core/Asset.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <typeindex>

namespace Platform {

// A template (prefab): an object tree in content, copied with Instantiate.
class Template : public Asset {
public:
    nlohmann::json description;
    std::string file;
};

// The resource store: assets and templates by name from the content folder, loaded once and
// shared. Settings assets live under content/assets as JSON files {"type": "...", fields...};
// templates under content/templates. A name is a path below that folder without the extension,
// or just the file's name when that is unique.
class Resources {
public:
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& name)>;

    static void SetContentRoot(const std::filesystem::path& root);
    static const std::filesystem::path& ContentRoot();

    // The asset, or null when there is none of that name. A broken file throws ContentError.
    template <class T> static std::shared_ptr<T> Load(const std::string& name) {
        return std::dynamic_pointer_cast<T>(LoadAsset(typeid(T), name));
    }
    static std::shared_ptr<Asset> LoadAsset(std::type_index type, const std::string& name);
    static std::shared_ptr<Template> LoadTemplate(const std::string& name);

    // Lets an asset kind (clips, sprites, sounds...) load from its own files.
    template <class T> static void RegisterLoader(Loader loader) {
        RegisterLoader(typeid(T), std::move(loader));
    }
    static void RegisterLoader(std::type_index type, Loader loader);

    // Finds content/<folder>/<name><extension>, or a unique file of that name below the folder.
    static std::optional<std::filesystem::path> FindFile(const std::string& folder, const std::string& name,
                                                         const std::string& extension);
    // Reads and parses a JSON file below the content root; throws ContentError naming it.
    static nlohmann::json ReadJson(const std::filesystem::path& file);
    // Content-relative name of a file, for error messages.
    static std::string DisplayName(const std::filesystem::path& file);
    // Forgets cached assets (tests and reloads).
    static void ClearCache();
};

} // namespace Platform
