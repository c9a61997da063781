#pragma once

#include "platform/core/MathTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RaycastHit.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Platform {

// Project-wide physics settings (gravity, the layer collision matrix) and ray casts against the
// current physics world. The settings come from the "physics" section of content/project.json each
// time a physics world is made; layer names are the project's "layers".
class Physics {
public:
    static constexpr int LayerCount = 32;
    // Every layer except "Ignore Raycast" (layer 2).
    static constexpr std::int32_t DefaultRaycastLayers = ~(1 << 2);
    static constexpr std::int32_t AllLayers = -1;

    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);

    // Whether layers a and b skip each other (no contacts, no trigger events). Symmetric.
    static bool GetIgnoreLayerCollision(int a, int b);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    // Bit n set: layer collides with layer n.
    static std::uint32_t LayerCollisionMask(int layer);

    // Layer names from the project settings; an unnamed layer has the empty name.
    static std::string LayerToName(int layer);
    // -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    // Mask with the bits of the named layers; unknown names add nothing.
    static std::int32_t GetMask(const std::vector<std::string>& names);

    // Default for QueryTriggerInteraction::UseGlobal. True by default.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // Back to the defaults: every layer colliding with every other, gravity (0, -9.81, 0), queries
    // hitting triggers.
    static void ResetSettings();
    // The defaults, then the "physics" section of the project settings (see docs/physics.md).
    // Throws ContentError naming project.json and the field on bad input.
    static void LoadSettings(const nlohmann::json& project);
    // Changes whenever the matrix changes, so that worlds can refilter their pairs.
    static unsigned SettingsVersion();

    // Ray casts against the current physics world (see PhysicsWorld::Current). A collider that
    // contains the origin is not hit. direction need not be normalised.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                        std::int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, nearest first.
    static std::vector<RaycastHit>
    RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
               std::int32_t layerMask = DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

} // namespace Platform
