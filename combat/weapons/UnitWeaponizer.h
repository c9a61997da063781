#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Resources.h"

#include <memory>
#include <string>

namespace Brakka {

// Hands a weapon to a fighter (set in a level or a scene): the template, its reach and the bool
// animator parameter that selects its moves.
class UnitWeaponizer : public Platform::Component {
public:
    void Weaponize();
    void SetUnitObject(Platform::GameObject* object) { _unitObject = object; }

    void OnEnable() override;
    static void Describe(Platform::Fields<UnitWeaponizer>& f);
    static void Validate(UnitWeaponizer& c, Platform::LoadContext& ctx);

    Platform::Ref<Platform::GameObject> _unitObject;
    std::shared_ptr<Platform::Template> _weaponTemplate;
    float _range = 0;
    std::string _animatorTriggerName;
    bool _executeOnEnable = false;
};

} // namespace Brakka
