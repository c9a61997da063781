/*
 * Turns JSON descriptions into live objects in two phases. BuildObject and BuildTemplateCopy
 * recurse through the tree, creating objects inactive and noting in Build the active flag each
 * should end up with, while checks that need the whole tree are deferred to the LoadContext. Once
 * that deferred work has run, Finish applies the flags and activates the roots. Scene loading and
 * Instantiate both follow this order, so content errors surface before anything in the new tree
 * wakes.
 */
#include "platform/core/ContentLoader.h"

#include "platform/core/ContentLimits.h"
#include "platform/core/Engine.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

#include <algorithm>

namespace Platform {

using nlohmann::json;

// Objects built in one call, with the active flags they get once everything is wired.
struct ContentLoader::Build {
    // Also the record of which objects exist, which a failed scene load uses to find what to
    // destroy.
    std::vector<std::pair<GameObject*, bool>> activeFlags;
    int depth = 0;                      // objects and template copies open inside one another
    // Holds only the copies open at the moment, so two siblings may use the same template but a
    // template may not contain itself.
    std::vector<std::string> templates; // the chain of template copies being built
};

namespace {
// A key outside this list is an error, so a misspelling does not pass unnoticed; "comment" is
// accepted but not read.
const char* const kObjectKeys[] = {"name",  "tag",        "layer",    "active",   "position", "rotation",
                                   "scale", "components", "children", "template", "comment"};

void CheckKeys(const json& object, LoadContext& ctx) {
    if (!object.is_object()) ctx.Fail("an object must be a JSON object");
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), it.key()) == std::end(kObjectKeys)) {
            FieldScope scope(ctx, it.key());
            ctx.Fail("unknown object key");
        }
    }
}

// Makes a finished template copy reachable from the context that placed it, since its objects were
// registered only in the copy's own context. A copy at Level/Boss with a child Arm adds Level/Boss
// and Level/Boss/Arm.
void RegisterSubtree(GameObject& object, const std::string& path, LoadContext& ctx) {
    ctx.RegisterPath(path, object);
    for (Transform* child : object.GetTransform().Children()) {
        GameObject& c = child->GetGameObject();
        RegisterSubtree(c, path + "/" + c.GetName(), ctx);
    }
}

void Finish(World& world, ContentLoader::Build& build, const std::vector<GameObject*>& roots);

// Counts one level of nesting while it lives; too deep a file would exhaust the stack.
class NestingGuard {
public:
    NestingGuard(ContentLoader::Build& build, LoadContext& ctx) : _build(build) {
        if (++_build.depth > ContentLimits::Nesting()) {
            // A constructor that throws does not get its destructor run, so the level is given
            // back here.
            --_build.depth;
            ctx.Fail("objects are nested more than " + std::to_string(ContentLimits::Nesting()) +
                     " deep (raise contentLimits.nesting in project.json to allow more)");
        }
    }
    ~NestingGuard() { --_build.depth; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    ContentLoader::Build& _build;
};

// Spells out the cycle for the error message: open templates A and B with last A give "A -> B ->
// A".
std::string Chain(const std::vector<std::string>& templates, const std::string& last) {
    std::string text;
    for (const auto& name : templates)
        text += name + " -> ";
    return text + last;
}
} // namespace

// Applies only the keys that are present. For a template copy this runs a second time on the same
// root, so absent keys leave the template's values in place.
void ContentLoader::ReadPlacement(const json& j, GameObject& object, LoadContext& ctx, Build& build) {
    if (j.contains("tag")) {
        FieldScope scope(ctx, "tag");
        std::string tag;
        ReadValue(j["tag"], tag, ctx);
        object.SetTag(tag);
    }
    if (j.contains("layer")) {
        FieldScope scope(ctx, "layer");
        const json& layer = j["layer"];
        long long index = -1;
        // Unsigned values above 31 become 32 before the conversion to signed, which the largest
        // would not survive; 32 then fails the range check below.
        if (layer.is_number_integer())
            index = layer.is_number_unsigned() && layer.get<unsigned long long>() > 31
                        ? 32
                        : layer.get<long long>();
        else if (layer.is_string())
            index = ProjectSettings::NameToLayer(layer.get<std::string>());
        else
            ctx.Fail("expected a layer name or number");
        if (index < 0 || index > 31) ctx.Fail("unknown layer " + layer.dump());
        object.SetLayer(static_cast<int>(index));
    }
    Transform& t = object.GetTransform();
    Vector3 v;
    if (j.contains("position")) {
        FieldScope scope(ctx, "position");
        ReadValue(j["position"], v, ctx);
        t.SetLocalPosition(v);
    }
    if (j.contains("rotation")) {
        FieldScope scope(ctx, "rotation");
        ReadValue(j["rotation"], v, ctx);
        t.SetLocalEulerAngles(v);
    }
    if (j.contains("scale")) {
        FieldScope scope(ctx, "scale");
        ReadValue(j["scale"], v, ctx);
        t.SetLocalScale(v);
    }
    if (j.contains("active")) {
        FieldScope scope(ctx, "active");
        bool active = true;
        ReadValue(j["active"], active, ctx);
        // Only noted here, because the object must stay inactive until Finish. The entry was added
        // when the object was created, and a template copy's own "active" replaces the one its
        // template set.
        for (auto& flag : build.activeFlags) {
            if (flag.first == &object) flag.second = active;
        }
    }
}

// With onCopy, an entry whose type the object already has is read into that component instead of
// adding a second one; other types are added as usual.
void ContentLoader::ReadComponents(const json& j, GameObject& object, LoadContext& ctx, bool onCopy) {
    if (!j.contains("components")) return;
    FieldScope list(ctx, "components");
    if (!j["components"].is_array()) ctx.Fail("expected a list of components");
    const json& components = j["components"];
    for (std::size_t i = 0; i < components.size(); ++i) {
        FieldScope item(ctx, i);
        const json& c = components[i];
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            ctx.Fail("a component needs a \"type\"");
        const std::string typeName = c["type"].get<std::string>();
        const TypeInfo* info = TypeRegistry::Global().Find(typeName);
        // A registered asset type, or a component type with no way to create it, is refused like
        // an unknown name.
        if (!info || info->kind != TypeKind::Component || !info->create) {
            ctx.Fail("unknown component type '" + typeName + "'");
        }
        Component* component = nullptr;
        if (onCopy) {
            component = FindComponentOfType(
                object, [&](Component* existing) { return existing->GetTypeInfo() == info; });
        }
        if (!component) component = TypeRegistry::Global().CreateComponentDeferred(*info, object);
        if (c.contains("enabled")) {
            FieldScope scope(ctx, "enabled");
            bool enabled = true;
            ReadValue(c["enabled"], enabled, ctx);
            component->SetEnabled(enabled);
        }
        // The listed keys belong to the loader's own format rather than to the component's fields.
        info->fields->Read(info->cast(component), c, ctx, {"type", "enabled", "comment"});
        if (info->validate) {
            // Validation waits for RunFixups, when the whole tree exists. The Ref covers a
            // component that is gone by then, and ctx is captured by reference, so the fixups must
            // run while that context is alive.
            ctx.Defer([validate = info->validate, target = Ref<Component>(component), &ctx] {
                if (Component* checked = target.Get()) validate(checked, ctx);
            });
        }
    }
}

// Builds one object and, depth first, its children. The prefix is the parent's path, empty for a
// root: prefix Level and name Door give Level/Door. That path is put in ctx for error messages,
// and the caller's path is restored at the end.
GameObject& ContentLoader::BuildObject(const json& j, Transform* parent, Scene* scene, LoadContext& ctx,
                                       const std::string& prefix, Build& build) {
    NestingGuard nesting(build, ctx);
    if (j.is_object() && j.contains("template"))
        return BuildTemplateCopy(j, parent, scene, ctx, prefix, build);
    const std::string savedPath = ctx.objectPath;
    std::string name = "GameObject";
    if (j.is_object() && j.contains("name")) {
        FieldScope scope(ctx, "name");
        ReadValue(j["name"], name, ctx);
    }
    const std::string path = prefix.empty() ? name : prefix + "/" + name;
    ctx.objectPath = path;
    CheckKeys(j, ctx);
    GameObject& object = ctx.world->CreateObjectInactive(name, parent, scene);
    build.activeFlags.emplace_back(&object, true);
    // The first object with a given path keeps it; a later sibling of the same name is still built
    // but does not take the path over.
    if (!ctx.ResolvePath(path)) ctx.RegisterPath(path, object);
    ReadPlacement(j, object, ctx, build);
    ReadComponents(j, object, ctx, false);
    if (j.contains("children")) {
        if (!j["children"].is_array()) {
            FieldScope scope(ctx, "children");
            ctx.Fail("expected a list of objects");
        }
        for (const json& child : j["children"])
            BuildObject(child, &object.GetTransform(), scene, ctx, path, build);
        ctx.objectPath = path;
    }
    ctx.objectPath = savedPath;
    return object;
}

// Builds the template in a context of its own, then lays this entry's name, placement, components
// and extra children over the result. The entry and the template's root each use a nesting level,
// so for a plain template copied at the top of a scene, the template's children are at level 3.
GameObject& ContentLoader::BuildTemplateCopy(const json& j, Transform* parent, Scene* scene, LoadContext& ctx,
                                             const std::string& prefix, Build& build) {
    const std::string savedPath = ctx.objectPath;
    // The copy's name is not known yet, so errors up to that point are reported at the parent's
    // path.
    ctx.objectPath = prefix;
    CheckKeys(j, ctx);
    std::string templateName;
    {
        FieldScope scope(ctx, "template");
        ReadValue(j["template"], templateName, ctx);
    }
    auto source = Resources::LoadTemplate(templateName);
    if (!source) {
        FieldScope scope(ctx, "template");
        ctx.Fail("no template named '" + templateName + "'");
    }
    // Checked before building, so a cycle is reported with its chain rather than running on into
    // the nesting limit.
    if (std::find(build.templates.begin(), build.templates.end(), templateName) != build.templates.end()) {
        FieldScope scope(ctx, "template");
        ctx.Fail("the template uses itself: " + Chain(build.templates, templateName));
    }
    // The template's own references resolve inside the copy.
    LoadContext inner(source->file, ctx.world);
    build.templates.push_back(templateName);
    GameObject& root = BuildObject(source->description, parent, scene, inner, "", build);
    build.templates.pop_back();
    // Runs before the overrides below, so the template's components are first checked with its own
    // values. Those that the entry changes are checked again through ctx.
    inner.RunFixups();

    std::string name = root.GetName();
    if (j.contains("name")) {
        FieldScope scope(ctx, "name");
        ReadValue(j["name"], name, ctx);
        root.SetName(name);
    }
    const std::string path = prefix.empty() ? name : prefix + "/" + name;
    ctx.objectPath = path;
    ReadPlacement(j, root, ctx, build);
    ReadComponents(j, root, ctx, true);
    // Comes after the renaming so the paths carry the final name, and before the extra children,
    // which register themselves as they are built.
    RegisterSubtree(root, path, ctx);
    if (j.contains("children")) {
        if (!j["children"].is_array()) {
            FieldScope scope(ctx, "children");
            ctx.Fail("expected a list of objects");
        }
        for (const json& child : j["children"])
            BuildObject(child, &root.GetTransform(), scene, ctx, path, build);
    }
    ctx.objectPath = savedPath;
    return root;
}

namespace {
// All flags are applied before any root is activated, so activating the first root already finds
// the others with their final flags.
void Finish(World& world, ContentLoader::Build& build, const std::vector<GameObject*>& roots) {
    world.ApplyActiveFlags(build.activeFlags);
    for (GameObject* root : roots)
        world.ActivateTree(*root);
}
} // namespace

// Loads the scene's objects as a unit: if one fails to build or a fixup throws, the objects
// already made are destroyed and the error goes on to the caller.
void ContentLoader::LoadSceneFromJson(const json& j, const std::string& file, Scene& scene, World& world) {
    LoadContext ctx(file, &world);
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
        ctx.Fail("a scene is an object with a list of \"objects\"");
    }
    Build build;
    std::vector<GameObject*> roots;
    try {
        for (const json& object : j["objects"])
            roots.push_back(&BuildObject(object, nullptr, &scene, ctx, "", build));
        ctx.RunFixups();
    } catch (...) {
        // The roots list will not do here, because a root whose building threw was never added to
        // it. Parentless objects are collected before anything is destroyed, since destroying a
        // root takes its children along and would leave their entries in activeFlags dangling.
        std::vector<GameObject*> built;
        for (const auto& flag : build.activeFlags) {
            if (!flag.first->GetTransform().GetParent()) built.push_back(flag.first);
        }
        for (GameObject* root : built)
            world.DestroyImmediate(*root);
        throw;
    }
    // Comes before Finish, so the scene is already marked when its objects are activated.
    world.MarkLoaded(scene);
    Finish(world, build, roots);
}

void ContentLoader::LoadScene(const std::string& name, Scene& scene, World& world) {
    auto file = Resources::FindFile("scenes", name, ".json");
    if (!file) throw ContentError("scenes/" + name + ".json", "", "", "no such scene");
    LoadSceneFromJson(Resources::ReadJson(*file), Resources::DisplayName(*file), scene, world);
}

GameObject& ContentLoader::Instantiate(const Template& source, Transform* parent, World& world) {
    LoadContext ctx(source.file, &world);
    Build build;
    // The source counts as open from the start, so a template that contains itself is caught at
    // its first inner copy.
    build.templates.push_back(source.GetName());
    GameObject* root = nullptr;
    try {
        root = &BuildObject(source.description, parent, nullptr, ctx, "", build);
        ctx.RunFixups();
    } catch (...) {
        if (root) world.DestroyImmediate(*root);
        throw;
    }
    Finish(world, build, {root});
    return *root;
}

// A null source gives a null result rather than an error, so a caller whose template may be unset
// has to check what it gets back.
GameObject* Instantiate(const std::shared_ptr<Template>& source, Transform* parent) {
    if (!source) return nullptr;
    return &ContentLoader::Instantiate(*source, parent, Engine::Current().GetWorld());
}

GameObject* Instantiate(const std::shared_ptr<Template>& source, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
    if (!source) return nullptr;
    World& world = Engine::Current().GetWorld();
    // Placed before it wakes, so Awake and OnEnable already see the final placement.
    GameObject& holder = world.CreateObjectInactive("", nullptr, nullptr);
    // The holder is never activated, so the copy under it is not active in the hierarchy and its
    // hooks wait until it is moved out.
    GameObject& copy = ContentLoader::Instantiate(*source, &holder.GetTransform(), world);
    copy.GetTransform().SetPositionAndRotation(position, rotation); // the holder sits at the origin
    copy.GetTransform().SetParent(parent, true);
    // Only after the copy has its new parent; as a child of the holder it would be destroyed too.
    world.DestroyImmediate(holder);
    return &copy;
}

} // namespace Platform
