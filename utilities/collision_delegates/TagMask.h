#pragma once

#include "platform/core/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tovel::CollisionDelegates {

// A filter on object tags: mask -1 accepts every tag, 0 none, anything else exactly the listed tags.
struct TagMask {
    std::int32_t mask = 0;
    std::vector<std::string> tags;

    // Accepts every tag.
    static TagMask Everything() { return {-1, {"Everything"}}; }

    bool Contains(const std::string& tag) const;
    static bool ContainsString(const std::vector<std::string>& array, const std::string& item);

    static void Describe(Platform::Fields<TagMask>& f) {
        f.Add("mask", &TagMask::mask).Add("tags", &TagMask::tags);
    }
};

} // namespace Tovel::CollisionDelegates
