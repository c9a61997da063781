#pragma once

#include "platform/core/ContentError.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform {

class GameObject;
class World;

// The state of reading one content file: where the reader is (for error messages), the objects
// built so far by their paths, and the references to wire once every object exists.
class LoadContext {
public:
    LoadContext(std::string file, World* world) : file(std::move(file)), world(world) {}

    [[noreturn]] void Fail(const std::string& message) const {
        throw ContentError(file, objectPath, field, message);
    }

    // Runs after the whole file is built, with this position restored for its errors.
    void Defer(std::function<void()> fixup) { _fixups.push_back({objectPath, field, std::move(fixup)}); }
    void RunFixups();

    // Paths are object names from the file's roots down, joined by '/': "Player/Model/Hips".
    GameObject* ResolvePath(const std::string& path) const;
    void RegisterPath(const std::string& path, GameObject& object) { _objects[path] = &object; }

    std::string file;
    std::string objectPath;
    std::string field;
    World* world;

private:
    struct Fixup {
        std::string objectPath;
        std::string field;
        std::function<void()> run;
    };
    std::vector<Fixup> _fixups;
    std::unordered_map<std::string, GameObject*> _objects;
};

// Sets the field name for the errors raised while it lives, and restores the outer one after.
class FieldScope {
public:
    FieldScope(LoadContext& ctx, const std::string& name) : _ctx(ctx), _saved(ctx.field) {
        ctx.field = _saved.empty() ? name : _saved + "." + name;
    }
    FieldScope(LoadContext& ctx, std::size_t index) : _ctx(ctx), _saved(ctx.field) {
        ctx.field = _saved + "[" + std::to_string(index) + "]";
    }
    ~FieldScope() { _ctx.field = _saved; }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    LoadContext& _ctx;
    std::string _saved;
};

} // namespace Platform
