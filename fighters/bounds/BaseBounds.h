#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"

namespace Brakka {

// A stretch of the side axis between two corner objects; only their z matters. A missing corner
// leaves that side practically open.
class BaseBounds : public Platform::Component {
public:
    static const Platform::Vector3 s_bigBounds;

    Platform::Vector3 BottomLeftBound() const;
    Platform::Vector3 TopRightBound() const;

    // boundedPos always receives the end position. A move that ends exactly on the upper bound
    // passes; one that ends exactly on the lower bound collides. A move without z never collides.
    bool CheckCollisionZ(const Platform::Vector3& startPos, const Platform::Vector3& moveDelta,
                         Platform::Vector3& boundedPos) const;

    static void Describe(Platform::Fields<BaseBounds>& f) {
        f.Add("_cornerBottomLeft", &BaseBounds::_cornerBottomLeft)
            .Add("_cornerUpperRight", &BaseBounds::_cornerUpperRight);
    }

    Platform::Ref<Platform::GameObject> _cornerBottomLeft;
    Platform::Ref<Platform::GameObject> _cornerUpperRight;
};

// The player's box of one stage.
class PlayerStageBounds : public BaseBounds {
public:
    static void Describe(Platform::Fields<PlayerStageBounds>& f) { f.Inherit<BaseBounds>("BaseBounds"); }
};

} // namespace Brakka
