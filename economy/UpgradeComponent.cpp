#include "economy/UpgradeComponent.h"

#include "economy/Currency.h"
#include "platform/core/ContentError.h"
#include "platform/core/Resources.h"

namespace Brakka {

void UpgradeComponent::SetLevel(int level) {
    _level = level;
    _cost = _increaseCostCoefficient2 + level * _increaseCostCoefficient1;
    OnLevelChanged.Raise();
}

void UpgradeComponent::OnEnable() {
    const char* field = _maxLevel < 0                   ? "_maxLevel"
                        : _increaseCostCoefficient1 < 0 ? "_increaseCostCoefficient1"
                        : _increaseCostCoefficient2 < 0 ? "_increaseCostCoefficient2"
                                                        : nullptr;
    if (!field) {
        // The price of the first level is known from the start, before anything sets a level:
        // a shop button that looks first must not see a price of 0.
        _cost = _increaseCostCoefficient2 + _level * _increaseCostCoefficient1;
        return;
    }
    auto file = Platform::Resources::FindFile("assets", GetName(), ".json");
    throw Platform::ContentError(file ? Platform::Resources::DisplayName(*file) : GetName(), GetName(), field,
                                 "must not be negative");
}

bool UpgradeComponent::IsAffordable() const {
    return !IsMaxed() && Currency::CanGetMoney(_cost);
}

bool UpgradeComponent::LvlUp() {
    if (IsMaxed()) return false;
    SetLevel(_level + 1);
    return true;
}

} // namespace Brakka
