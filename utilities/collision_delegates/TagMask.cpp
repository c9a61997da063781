/*
 * Tests a tag against the mask first; the list is searched, by exact match, only when the mask is
 * neither -1 nor 0.
 */
#include "utilities/collision_delegates/TagMask.h"

#include <algorithm>

namespace Tovel::CollisionDelegates {

bool TagMask::Contains(const std::string& tag) const {
    if (mask == -1) return true;
    if (mask == 0) return false;
    return ContainsString(tags, tag);
}

bool TagMask::ContainsString(const std::vector<std::string>& array, const std::string& item) {
    return std::find(array.begin(), array.end(), item) != array.end();
}

} // namespace Tovel::CollisionDelegates
