#include "fighters/UnitLimbs.h"

#include "fighters/Unit.h"
#include "fighters/UnitTrigger.h"
#include "platform/core/GameObject.h"

namespace Brakka {

void UnitTrigger::Describe(Platform::Fields<UnitTrigger>& f) {
    f.Add("_unit", &UnitTrigger::_unit);
}

void UnitLimb::Start() {
    Platform::GameObject* bone = _bone.Get();
    if (!bone) return;
    Platform::Transform& own = GetTransform();
    own.SetParent(&bone->GetTransform(), true);
    own.SetLocalPosition({0, 0, 0});
    own.SetLocalRotation(Platform::Quaternion(1, 0, 0, 0));
}

void UnitLimbs::Awake() {
    _limbs.clear();
    for (UnitLimb* limb : GetGameObject().GetComponentsInChildren<UnitLimb>(false))
        _limbs.emplace_back(limb);
}

} // namespace Brakka
