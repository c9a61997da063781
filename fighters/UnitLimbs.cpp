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

namespace {
// Active below the fighter's root by the objects' own flags: while a fighter is being created its
// children are not yet marked active in the hierarchy.
bool ActiveUpTo(const Platform::Transform& from, const Platform::Transform& root) {
    for (const Platform::Transform* t = &from; t; t = t->GetParent()) {
        if (!t->GetGameObject().IsActiveSelf()) return false;
        if (t == &root) return true;
    }
    return true;
}
} // namespace

void UnitLimbs::Awake() {
    _limbs.clear();
    for (UnitLimb* limb : GetGameObject().GetComponentsInChildren<UnitLimb>(true)) {
        if (limb->IsEnabled() && ActiveUpTo(limb->GetTransform(), GetTransform())) _limbs.emplace_back(limb);
    }
}

} // namespace Brakka
