#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Resources.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Platform {

class Scene;
class World;

// Builds scene objects from content. An object is
//   {"name": "Player", "tag": "Player", "layer": "Fighters", "active": true,
//    "position": [x, y, z], "rotation": [euler x, y, z], "scale": [x, y, z],
//    "components": [{"type": "Unit", "enabled": true, "<field>": value, ...}],
//    "children": [objects...]}
// or a copy of a template: {"template": "Enemy", "name": ..., "position": ...,
//    "components": [{"type": "Unit", "<field>": value}] (fields changed on the copy's own
//    components, or components added), "children": [more objects]}.
// References to objects are paths of names from the file's roots: "Player/Model/Hips".
class ContentLoader {
public:
    // Builds every object of a scene file into scene, then runs their Awake and OnEnable.
    static void LoadScene(const std::string& name, Scene& scene, World& world);
    static void LoadSceneFromJson(const nlohmann::json& json, const std::string& file, Scene& scene,
                                  World& world);
    // Copies a template under parent (or as a root of the active scene).
    static GameObject& Instantiate(const Template& source, Transform* parent, World& world);

    struct Build;

private:
    static GameObject& BuildObject(const nlohmann::json& json, Transform* parent, Scene* scene,
                                   LoadContext& ctx, const std::string& prefix, Build& build);
    static GameObject& BuildTemplateCopy(const nlohmann::json& json, Transform* parent, Scene* scene,
                                         LoadContext& ctx, const std::string& prefix, Build& build);
    static void ReadPlacement(const nlohmann::json& json, GameObject& object, LoadContext& ctx, Build& build);
    static void ReadComponents(const nlohmann::json& json, GameObject& object, LoadContext& ctx, bool onCopy);
};

// Copies a template; the copy's references that pointed inside the template point into the copy.
GameObject* Instantiate(const std::shared_ptr<Template>& source, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Template>& source, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);

} // namespace Platform
