/*
 * Loads assets by type and name and caches them, so later requests share one object. LoadAsset
 * sends a request to LoadTemplate, to the loader registered for the type, or to the settings-asset
 * reader; the last two run under a guard against circular references. FindFile turns a name into a
 * file, falling back to a per-folder listing when the direct path fails. Cache and listings last
 * until ClearCache or SetContentRoot; registered loaders survive both.
 */
#include "platform/core/Resources.h"

#include "platform/core/ContentError.h"
#include "platform/core/Fields.h"
#include "platform/core/TypeRegistry.h"

#include <fstream>
#include <map>
#include <set>
#include <unordered_map>

namespace Platform {

namespace fs = std::filesystem;

namespace {
struct Store {
    fs::path root;
    std::unordered_map<std::type_index, Resources::Loader> loaders;
    // Owning pointers: an asset stays alive here after its last outside user lets go, until the
    // cache is cleared.
    std::map<std::pair<std::string, std::string>, std::shared_ptr<Asset>> cache; // (kind, name)
    std::map<std::string, std::vector<fs::path>> index;                          // folder -> files
    std::set<std::string> loading;
};

Store& S() {
    static Store store;
    return store;
}

const std::vector<fs::path>& FilesBelow(const std::string& folder) {
    auto it = S().index.find(folder);
    // A listing is kept even when empty, so files added later are found only by their direct path
    // until the index is cleared.
    if (it != S().index.end()) return it->second;
    std::vector<fs::path> files;
    std::error_code ec;
    const fs::path base = S().root / folder;
    if (fs::is_directory(base, ec)) {
        for (const auto& entry : fs::recursive_directory_iterator(base, ec)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
    }
    // Directory iteration order is unspecified; sorting makes an ambiguous name resolve the same
    // way on each run.
    std::sort(files.begin(), files.end());
    return S().index[folder] = std::move(files);
}

std::shared_ptr<Asset> LoadSettingsAsset(const std::string& name) {
    auto file = Resources::FindFile("assets", name, ".json");
    if (!file) return nullptr;
    const std::string display = Resources::DisplayName(*file);
    const nlohmann::json json = Resources::ReadJson(*file);
    LoadContext ctx(display, nullptr);
    ctx.objectPath = name;
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
        ctx.Fail("a settings asset is an object with a \"type\"");
    }
    const std::string typeName = json["type"].get<std::string>();
    const TypeInfo* info = TypeRegistry::Global().Find(typeName);
    if (!info || info->kind != TypeKind::Asset || !info->create)
        ctx.Fail("unknown asset type '" + typeName + "'");
    std::shared_ptr<Object> made(info->create());
    auto asset = std::dynamic_pointer_cast<Asset>(made);
    asset->SetName(name);
    info->fields->Read(info->cast(asset.get()), json, ctx, {"type"});
    // Order matters: deferred steps run first, so validate and OnEnable see their results, and an
    // asset whose validation throws is not enabled.
    ctx.RunFixups();
    if (info->validate) info->validate(asset.get(), ctx);
    asset->OnEnable();
    return asset;
}
} // namespace

void Resources::SetContentRoot(const fs::path& root) {
    S().root = root;
    S().index.clear();
    S().cache.clear();
}

const fs::path& Resources::ContentRoot() {
    return S().root;
}

// Register before the type is first loaded: without a loader, LoadAsset treats it as a settings
// asset.
void Resources::RegisterLoader(std::type_index type, Loader loader) {
    S().loaders[type] = std::move(loader);
}

void Resources::ClearCache() {
    S().cache.clear();
    S().index.clear();
}

std::optional<fs::path> Resources::FindFile(const std::string& folder, const std::string& name,
                                            const std::string& extension) {
    // A name containing ".." is refused, even inside a word such as "a..b", and so is an absolute
    // one, since joining it would drop the root.
    if (name.empty() || name.find("..") != std::string::npos || fs::path(name).is_absolute())
        return std::nullopt;
    std::error_code ec;
    const fs::path direct = S().root / folder / (name + extension);
    if (fs::is_regular_file(direct, ec)) return direct;
    std::optional<fs::path> found;
    for (const auto& file : FilesBelow(folder)) {
        // Compares the bare file name, so "crate" finds props/crate.json here, while "props/crate"
        // can match only through the direct path above.
        if (file.stem() == name && file.extension() == extension) {
            if (found) return found; // ambiguous: the first in name order wins
            found = file;
        }
    }
    return found;
}

nlohmann::json Resources::ReadJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw ContentError(DisplayName(file), "", "", "cannot read the file");
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        // Also a number too large for a double (out_of_range), not only broken syntax.
        throw ContentError(DisplayName(file), "", "", std::string("not valid JSON: ") + e.what());
    }
}

std::string Resources::DisplayName(const fs::path& file) {
    std::error_code ec;
    const fs::path relative = fs::relative(file, S().root, ec);
    // The relative path of a file outside the root starts with "..", so its path is shown as given
    // instead.
    return (ec || relative.empty() || *relative.begin() == "..") ? file.string() : relative.string();
}

std::shared_ptr<Template> Resources::LoadTemplate(const std::string& name) {
    const auto key = std::make_pair(std::string("template"), name);
    if (auto it = S().cache.find(key); it != S().cache.end())
        return std::static_pointer_cast<Template>(it->second);
    auto file = FindFile("templates", name, ".json");
    if (!file) return nullptr;
    auto result = std::make_shared<Template>();
    result->SetName(name);
    result->file = DisplayName(*file);
    result->description = ReadJson(*file);
    if (!result->description.is_object())
        throw ContentError(result->file, "", "", "a template is one object");
    S().cache[key] = result;
    return result;
}

std::shared_ptr<Asset> Resources::LoadAsset(std::type_index type, const std::string& name) {
    if (type == std::type_index(typeid(Template))) return LoadTemplate(name);
    auto loader = S().loaders.find(type);
    // Types without a loader share the kind "settings", so asking for one asset as its base or its
    // derived type gives the same object.
    const std::string kind = loader != S().loaders.end() ? type.name() : "settings";
    const auto key = std::make_pair(kind, name);
    if (auto it = S().cache.find(key); it != S().cache.end()) return it->second;
    // If loading A asks for B and B asks for A, the second request for A stops here instead of
    // recursing without end.
    if (S().loading.count(kind + "/" + name)) {
        throw ContentError(name, "", "", "the asset refers to itself");
    }
    S().loading.insert(kind + "/" + name);
    std::shared_ptr<Asset> asset;
    try {
        asset = loader != S().loaders.end() ? loader->second(name) : LoadSettingsAsset(name);
    } catch (...) {
        // Cleared on failure too; otherwise a retry would report a self-reference instead of the
        // real error.
        S().loading.erase(kind + "/" + name);
        throw;
    }
    S().loading.erase(kind + "/" + name);
    // A null result is not cached, so the next request searches again.
    if (asset) S().cache[key] = asset;
    return asset;
}

std::shared_ptr<Asset> LoadAssetForField(std::type_index type, const std::string& name, LoadContext& ctx) {
    auto asset = Resources::LoadAsset(type, name);
    if (!asset) ctx.Fail("no asset named '" + name + "'");
    return asset;
}

} // namespace Platform
