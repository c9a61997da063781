#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

#include <array>

namespace Platform {

namespace {

struct Settings {
    Vector3 gravity{0, -9.81f, 0};
    std::array<std::string, Physics::LayerCount> names;
    std::array<std::uint32_t, Physics::LayerCount> masks;
    bool queriesHitTriggers = true;
    unsigned version = 1;

    Settings() { Reset(); }
    void Reset() {
        gravity = Vector3(0, -9.81f, 0);
        names.fill("");
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
        masks.fill(0xFFFFFFFFu);
        queriesHitTriggers = true;
        ++version;
    }
};

Settings& State() {
    static Settings settings;
    return settings;
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < Physics::LayerCount;
}

} // namespace

Vector3 Physics::Gravity() {
    return State().gravity;
}
void Physics::SetGravity(const Vector3& gravity) {
    State().gravity = gravity;
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (State().masks[static_cast<std::size_t>(a)] & (1u << b)) == 0;
}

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
    ++State().version;
}

std::uint32_t Physics::LayerCollisionMask(int layer) {
    return ValidLayer(layer) ? State().masks[static_cast<std::size_t>(layer)] : 0;
}

const std::string& Physics::LayerToName(int layer) {
    static const std::string none;
    return ValidLayer(layer) ? State().names[static_cast<std::size_t>(layer)] : none;
}

int Physics::NameToLayer(const std::string& name) {
    if (name.empty()) return -1;
    const auto& names = State().names;
    for (int i = 0; i < LayerCount; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

void Physics::SetLayerName(int layer, const std::string& name) {
    if (ValidLayer(layer)) State().names[static_cast<std::size_t>(layer)] = name;
}

std::int32_t Physics::GetMask(const std::vector<std::string>& names) {
    std::uint32_t mask = 0;
    for (const std::string& name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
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
unsigned Physics::SettingsVersion() {
    return State().version;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::int32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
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
