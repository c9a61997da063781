#pragma once

#include "platform/core/Transform.h"

#include <vector>

namespace Tovel::Routines {

class HierarchyUtils {
public:
    // The direct children in sibling order (no grandchildren); a new list, safe to keep while the
    // hierarchy changes.
    static std::vector<Platform::Transform*> GetAllChildren(const Platform::Transform& transform) {
        return transform.Children();
    }
};

} // namespace Tovel::Routines
