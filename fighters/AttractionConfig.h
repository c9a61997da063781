#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"

namespace Brakka {

// How a punch pulls the two fighters together before each of its hits.
class AttractionConfig : public Platform::Asset {
public:
    enum class Type { AttractTarget = 0, AttractSelf = 1 };

    float Force() const { return _force; }
    void SetForce(float force) { _force = force; }
    // The target is pulled to the puncher (otherwise the puncher to the target).
    bool AttractTarget() const { return _type == Type::AttractTarget; }

    static void Describe(Platform::Fields<AttractionConfig>& f) {
        f.Add("_type", &AttractionConfig::_type).Add("_force", &AttractionConfig::_force);
    }

    Type _type = Type::AttractTarget;
    // Rate of the pull per second.
    float _force = 0;
};

} // namespace Brakka
