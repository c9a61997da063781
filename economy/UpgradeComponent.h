#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"

#include <string>

namespace Brakka {

// One upgrade the player buys (health or damage): the designer's numbers and, while the game
// runs, the level bought so far and the price of the next one. The saved level is the
// authority; this is its working copy.
class UpgradeComponent : public Platform::Asset {
public:
    // Raised whenever the level is set, also to the same value.
    Platform::Event<> OnLevelChanged;

    const std::string& UpgradeName() const { return _name; }
    int Level() const { return _level; }
    int MaxLevel() const { return _maxLevel; }
    int Cost() const { return _cost; }
    bool IsMaxed() const { return _level >= _maxLevel; }
    // Not at the cap, and the balance covers the price.
    bool IsAffordable() const;
    float Coefficient() const { return _coefficient; }

    void SetLevel(int level);
    void ForceSetLevel(int level) { SetLevel(level); }
    // False at the cap.
    bool LvlUp();
    // The effect of the current level: coefficient × level.
    float GetCoefficient() const { return _coefficient * static_cast<float>(_level); }

    // A cap below 0 or a negative price is a content error naming the field; otherwise the price
    // of the next level is set.
    void OnEnable() override;

    static void Describe(Platform::Fields<UpgradeComponent>& f) {
        f.Add("_name", &UpgradeComponent::_name)
            .Add("_maxLevel", &UpgradeComponent::_maxLevel)
            .Add("_coefficient", &UpgradeComponent::_coefficient)
            .Add("_increaseCostCoefficient1", &UpgradeComponent::_increaseCostCoefficient1)
            .Add("_increaseCostCoefficient2", &UpgradeComponent::_increaseCostCoefficient2);
    }

    std::string _name;
    int _maxLevel = 10;
    float _coefficient = 0;
    // Price increase per level.
    int _increaseCostCoefficient1 = 50;
    // Price of the first level.
    int _increaseCostCoefficient2 = 100;

private:
    int _level = 0;
    int _cost = 0;
};

} // namespace Brakka
