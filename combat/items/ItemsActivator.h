#pragma once

#include "combat/items/ComboItem.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <vector>

namespace Brakka {

// The props of a fighter's moves: shows the one a move asks for and hides the one shown before.
// Content registers it as "SpecialItemsActivator"; its files are named for the job, ItemsActivator.
class SpecialItemsActivator : public Platform::Component {
public:
    static constexpr int c_BaseIndexValue = -2;

    void ActivateItem(int itemIndex);
    // Hides that prop's parts but keeps it current, so a repeated request leaves it hidden.
    void DeactivateItem(int itemIndex);
    void DeactivateCurrentItem();
    int CurrentIndex() const { return _currentIndex; }

    void Awake() override;
    static void Describe(Platform::Fields<SpecialItemsActivator>& f);

    bool _deactivateLast = true;
    std::vector<Platform::Ref<ComboItem>> _specialItemsList;
    int _currentIndex = c_BaseIndexValue;

private:
    ComboItem* ItemAt(int index) const;
};

} // namespace Brakka
