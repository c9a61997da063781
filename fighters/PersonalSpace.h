#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <vector>

namespace Platform {
class Transform;
}

namespace Brakka {

// The room a living fighter keeps around itself along the arena. A move that would bring two
// fighters closer than their two radii stops at the edge; fighters already too close (two enemies
// spawned on one spot) ease apart. Moves that widen the gap are never held, so a dash or an
// attraction still ends right in front of its target, and a thrown fighter still flies.
class PersonalSpace : public Platform::Component {
public:
    // Where a move of this fighter from `fromZ` towards `toZ` may end this frame.
    float Keep(float fromZ, float toZ, float dt) const;
    bool Counts() const;
    float Radius() const { return _radius; }
    // The rule between two fighters: where a move from `fromZ` towards `toZ` may end with another
    // fighter at `otherZ` and `gap` metres of room between their centres.
    static float KeepFrom(float fromZ, float toZ, float otherZ, float gap, bool laterThanOther,
                          float separationSpeed, float dt);

    void OnEnable() override;
    void OnDisable() override;
    ~PersonalSpace() override;

    static void Describe(Platform::Fields<PersonalSpace>& f) {
        f.Add("_radius", &PersonalSpace::_radius)
            .Add("_separationSpeed", &PersonalSpace::_separationSpeed)
            .Add("_yields", &PersonalSpace::_yields);
    }

    // Metres of the arena this fighter fills on each side of its centre.
    float _radius = 0.3f;
    // How fast two fighters found too close are eased apart, in metres a second.
    float _separationSpeed = 1.5f;
    // False for the player: the others keep their distance from it, but its own moves (the dash,
    // the glide of a punch) are never held, so it always reaches what it aims at.
    bool _yields = true;

private:
    // A fighter taking room, with its placement at hand: every move reads them all.
    struct Entry {
        const PersonalSpace* space;
        const Platform::Transform* transform;
    };
    static std::vector<Entry>& Active();
};

} // namespace Brakka
