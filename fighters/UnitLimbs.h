#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Object.h"

#include <vector>

namespace Brakka {

// A limb object (a glove, a weapon) that follows a skeleton bone.
class UnitLimb : public Platform::Component {
public:
    // Moves under the bone and sits exactly on it from then on.
    void Start() override;

    static void Describe(Platform::Fields<UnitLimb>& f) { f.Add("_bone", &UnitLimb::_bone); }

    Platform::Ref<Platform::GameObject> _bone;
};

// Every active limb of a fighter, found when the component is created.
class UnitLimbs : public Platform::Component {
public:
    const std::vector<Platform::Ref<UnitLimb>>& Limbs() const { return _limbs; }

    void Awake() override;

private:
    std::vector<Platform::Ref<UnitLimb>> _limbs;
};

} // namespace Brakka
