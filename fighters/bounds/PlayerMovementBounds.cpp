/*
 * Applies the current stage box to a move while the bounds are active and a box is set, and
 * otherwise lets the whole move through.
 */
#include "fighters/bounds/PlayerMovementBounds.h"

namespace Brakka {

bool PlayerMovementBounds::CheckCollisionZ(const Platform::Vector3& startPos,
                                           const Platform::Vector3& moveDelta,
                                           Platform::Vector3& boundedPos) {
    if (PlayerStageBounds* box = _currentBounds.Get(); _active && box) {
        return box->CheckCollisionZ(startPos, moveDelta, boundedPos);
    }
    boundedPos = startPos + moveDelta;
    return false;
}

// Hands over the box without touching the active flag, which must also be set before moves are
// limited.
void SetBoundsAtStart::Start() {
    if (PlayerMovementBounds* bounds = _playerMovementBounds.Get())
        bounds->SetBounds(_playerStageBounds.Get());
}

} // namespace Brakka
