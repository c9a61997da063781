/*
 * Limits a move along z to the stretch between two corner objects and reports whether it hit an
 * end. The corners are looked up on every query, so moving or clearing one takes effect at the
 * next check.
 */
#include "fighters/bounds/BaseBounds.h"

namespace Brakka {

const Platform::Vector3 BaseBounds::s_bigBounds{0, 1000, 1000};

Platform::Vector3 BaseBounds::BottomLeftBound() const {
    const auto* corner = _cornerBottomLeft.Get();
    return corner ? corner->GetTransform().GetPosition() : -s_bigBounds;
}

Platform::Vector3 BaseBounds::TopRightBound() const {
    const auto* corner = _cornerUpperRight.Get();
    return corner ? corner->GetTransform().GetPosition() : s_bigBounds;
}

bool BaseBounds::CheckCollisionZ(const Platform::Vector3& startPos, const Platform::Vector3& moveDelta,
                                 Platform::Vector3& boundedPos) const {
    if (moveDelta.z == 0) {
        boundedPos = startPos + moveDelta;
        return false;
    }
    const float endZ = startPos.z + moveDelta.z;
    float bound;
    if (endZ > TopRightBound().z) {
        bound = TopRightBound().z;
    } else if (endZ <= BottomLeftBound().z) {
        bound = BottomLeftBound().z;
    } else {
        boundedPos = startPos + moveDelta;
        return false;
    }
    // Keep the height change in proportion to the part of the move that was allowed.
    boundedPos.x = startPos.x + moveDelta.x;
    // From z 4, with a move of y 1 and z 2 against a bound at 5, half of the move is allowed, so y
    // rises by 0.5. The zero-z return above keeps the division defined.
    boundedPos.y = startPos.y + moveDelta.y / moveDelta.z * (bound - startPos.z);
    boundedPos.z = bound;
    return true;
}

} // namespace Brakka
