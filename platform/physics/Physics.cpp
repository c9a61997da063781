/*
 * Keeps one process-wide set of physics settings behind static calls, fills it from the project's
 * JSON, and hands ray casts to whichever PhysicsWorld is current. State() owns the settings, and
 * the calls here read and write them through it. Loading goes back to the defaults first and then
 * applies each key through the same setters that code calls, so a ContentError partway leaves the
 * defaults plus whatever was applied before it.
 */
#include "platform/physics/Physics.h"

#include "platform/core/ContentError.h"
#include "platform/core/FiniteFloat.h"
#include "platform/core/ProjectSettings.h"
#include "platform/physics/PhysicsWorld.h"

#include <array>
#include <nlohmann/json.hpp>

namespace Platform {

namespace {

struct Settings {
    Vector3 gravity{0, -9.81f, 0};
    // Bit n of masks[m] is set when layers m and n collide. The table stays symmetric, so a reader
    // such as the broadphase filter may look at one side only.
    std::array<std::uint32_t, Physics::LayerCount> masks;
    bool queriesHitTriggers = true;
    // The constructor runs Reset(), which increments this, so the first value a caller can see is
    // 2. Compare it for inequality only.
    unsigned version = 1;

    Settings() { Reset(); }
    // The version moves on instead of returning to its start, so a world that remembers an earlier
    // number still notices that the matrix was refilled.
    void Reset() {
        gravity = Vector3(0, -9.81f, 0);
        masks.fill(0xFFFFFFFFu);
        queriesHitTriggers = true;
        ++version;
    }
};

// Built on the first call, so code running during static initialisation can already use the
// settings.
Settings& State() {
    static Settings settings;
    return settings;
}

// Guards both the array index and the shift: 1u << layer is defined only for 0 to 31.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < Physics::LayerCount;
}

} // namespace

Vector3 Physics::Gravity() {
    return State().gravity;
}
// Leaves the version alone, since that number tracks the matrix and not gravity.
void Physics::SetGravity(const Vector3& gravity) {
    State().gravity = gravity;
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (State().masks[static_cast<std::size_t>(a)] & (1u << b)) == 0;
}

// Writes both halves to keep the table symmetric: ignoring 3 and 5 clears bit 5 of masks[3] and
// bit 3 of masks[5]. With a equal to b both writes hit the same bit, which governs collisions
// within that layer.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    auto& masks = State().masks;
    const std::uint32_t bitA = 1u << a;
    const std::uint32_t bitB = 1u << b;
    if (ignore) {
        masks[static_cast<std::size_t>(a)] &= ~bitB;
        masks[static_cast<std::size_t>(b)] &= ~bitA;
    } else {
        masks[static_cast<std::size_t>(a)] |= bitB;
        masks[static_cast<std::size_t>(b)] |= bitA;
    }
    // Counts up even when the bits already had the requested value.
    ++State().version;
}

std::uint32_t Physics::LayerCollisionMask(int layer) {
    return ValidLayer(layer) ? State().masks[static_cast<std::size_t>(layer)] : 0;
}

std::string Physics::LayerToName(int layer) {
    return ProjectSettings::LayerToName(layer);
}

int Physics::NameToLayer(const std::string& name) {
    return ProjectSettings::NameToLayer(name);
}

std::int32_t Physics::GetMask(const std::vector<std::string>& names) {
    std::uint32_t mask = 0;
    for (const std::string& name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    // Layer 31 lands in the sign bit, so a mask that holds it is negative; the bits are unchanged.
    return static_cast<std::int32_t>(mask);
}

bool Physics::QueriesHitTriggers() {
    return State().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    State().queriesHitTriggers = hit;
}

void Physics::ResetSettings() {
    State().Reset();
}

namespace {
[[noreturn]] void Fail(const std::string& field, const std::string& message) {
    throw ContentError("project.json", "", field, message);
}

// Takes a layer number or a name. The number is read as long long before the range check, so a
// huge value is not cut down to a valid layer first. A fraction such as 2.5 is not an integer and
// fails as a missing name.
int LayerNamed(const nlohmann::json& name, const std::string& field) {
    if (name.is_number_integer()) {
        const long long layer = name.get<long long>();
        if (layer < 0 || layer >= Physics::LayerCount) Fail(field, "layer numbers run from 0 to 31");
        return static_cast<int>(layer);
    }
    if (!name.is_string()) Fail(field, "expected a layer name");
    const int layer = ProjectSettings::NameToLayer(name.get<std::string>());
    if (layer < 0) Fail(field, "unknown layer '" + name.get<std::string>() + "'");
    return layer;
}

// Fills a local vector, so a bad third number throws before the stored gravity is touched.
Vector3 ReadGravity(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 3) Fail("physics.gravity", "expected 3 numbers");
    Vector3 gravity;
    for (int i = 0; i < 3; ++i) {
        if (!value[static_cast<std::size_t>(i)].is_number() ||
            !ToFiniteFloat(value[static_cast<std::size_t>(i)].get<double>(), gravity[i]))
            Fail("physics.gravity", "expected 3 finite numbers");
    }
    return gravity;
}

void ReadIgnoredPairs(const nlohmann::json& list) {
    if (!list.is_array()) Fail("physics.ignoreCollisions", "expected a list of layer pairs");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string field = "physics.ignoreCollisions[" + std::to_string(i) + "]";
        const auto& pair = list[i];
        if (!pair.is_array() || pair.size() != 2) Fail(field, "expected a pair of layer names");
        // Each pair takes effect as soon as it is read. The field path pins down the entry: a bad
        // second name in the third pair is reported at physics.ignoreCollisions[2][1].
        Physics::IgnoreLayerCollision(LayerNamed(pair[0], field + "[0]"), LayerNamed(pair[1], field + "[1]"));
    }
}
} // namespace

void Physics::LoadSettings(const nlohmann::json& project) {
    // Comes before the checks, so a project without a physics section also drops settings made
    // earlier by code.
    ResetSettings();
    if (!project.is_object() || !project.contains("physics")) return;
    const auto& physics = project["physics"];
    if (!physics.is_object()) Fail("physics", "expected an object of settings");
    for (const auto& [key, value] : physics.items()) {
        if (key == "gravity") {
            SetGravity(ReadGravity(value));
        } else if (key == "queriesHitTriggers") {
            if (!value.is_boolean()) Fail("physics.queriesHitTriggers", "expected true or false");
            SetQueriesHitTriggers(value.get<bool>());
        } else if (key == "ignoreCollisions") {
            ReadIgnoredPairs(value);
        } else {
            // A misspelt key stops the load instead of silently leaving a default in place.
            Fail("physics." + key, "unknown setting");
        }
    }
}
unsigned Physics::SettingsVersion() {
    return State().version;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::int32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // Without a current world this is a miss, and hit is left as the caller passed it.
    return world && world->Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, std::int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return {};
    return world->RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

} // namespace Platform
