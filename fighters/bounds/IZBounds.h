#pragma once

#include "platform/core/MathTypes.h"

namespace Brakka {

// A movement bound along the arena's side axis (world z).
class IZBounds {
public:
    virtual ~IZBounds() = default;
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;
    // Given the position before a move and the wanted displacement, writes the allowed end position
    // into boundedPos and returns whether the move hit the bound.
    virtual bool CheckCollisionZ(const Platform::Vector3& startPos, const Platform::Vector3& moveDelta,
                                 Platform::Vector3& boundedPos) = 0;
};

} // namespace Brakka
