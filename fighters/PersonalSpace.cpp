#include "fighters/PersonalSpace.h"

#include "combat/health/BrakkaHealthSystem.h"
#include "fighters/Unit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Brakka {

std::vector<PersonalSpace::Entry>& PersonalSpace::Active() {
    static std::vector<Entry> active;
    return active;
}

void PersonalSpace::OnEnable() {
    auto& active = Active();
    const auto mine = [this](const Entry& entry) { return entry.space == this; };
    if (std::none_of(active.begin(), active.end(), mine)) active.push_back({this, &GetTransform()});
}

void PersonalSpace::OnDisable() {
    std::erase_if(Active(), [this](const Entry& entry) { return entry.space == this; });
}

PersonalSpace::~PersonalSpace() {
    std::erase_if(Active(), [this](const Entry& entry) { return entry.space == this; });
}

bool PersonalSpace::Counts() const {
    // The fallen take no room: a ragdoll must not stop the living.
    const Unit* unit = GetGameObject().GetComponent<Unit>();
    const auto* health = unit ? unit->HealthSystem() : nullptr;
    return !health || health->IsAlive();
}

float PersonalSpace::KeepFrom(float fromZ, float toZ, float otherZ, float gap, bool laterThanOther,
                              float separationSpeed, float dt) {
    const float before = std::abs(fromZ - otherZ);
    const float after = std::abs(toZ - otherZ);
    if (before >= gap) {
        // Apart now: stop at the edge on this side rather than step in (or through).
        const float side = fromZ < otherZ ? -1.0f : 1.0f;
        const bool crosses = (toZ - otherZ) * side < 0;
        if (after >= gap && !crosses) return toZ;
        return otherZ + side * gap;
    }
    // Too close already: no nearer, and eased out on the side it stands (on an exact tie the one
    // that came later steps to +z, so the outcome depends only on the order fighters appeared).
    const float side = fromZ < otherZ ? -1.0f : (fromZ > otherZ ? 1.0f : (laterThanOther ? 1.0f : -1.0f));
    const float eased = fromZ + side * std::min(gap - before, separationSpeed * dt);
    if (after > before && (toZ - otherZ) * side > 0)
        return side > 0 ? std::max(toZ, eased) : std::min(toZ, eased);
    return eased;
}

float PersonalSpace::Keep(float fromZ, float toZ, float dt) const {
    if (!_yields || !Counts()) return toZ;
    // Every answer of KeepFrom lies between the start, the wanted end and the start eased by one
    // step either way. A fighter farther than its gap from all of that leaves the move as it is
    // (the margin covers the rounding of the edges), and so does one that gives back the end bit
    // for bit: neither needs the lookup through its unit that says whether it counts. Asking all
    // of them made each move cost a lookup per fighter, and a crowd the square of its size.
    const float ease = std::abs(_separationSpeed * dt);
    const float lo = std::min(toZ, fromZ - ease);
    const float hi = std::max(toZ, fromZ + ease);
    const float margin = 1e-3f + 1e-5f * (std::abs(lo) + std::abs(hi));
    float z = toZ;
    bool later = false;
    for (const auto& [other, transform] : Active()) {
        if (other == this) {
            later = true;
            continue;
        }
        // The world position's z, read straight from the placement (every move reads them all).
        const float otherZ = transform->LocalToWorldMatrix()[3].z;
        const float gap = _radius + other->_radius;
        if (otherZ > hi + gap + margin || otherZ < lo - gap - margin) continue;
        const float kept = KeepFrom(fromZ, z, otherZ, gap, !later, _separationSpeed, dt);
        if (!Platform::Math::SameBits(kept, z) && other->Counts()) z = kept;
    }
    return z;
}

} // namespace Brakka
