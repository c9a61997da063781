/*
 * Binds a combo index to an image and a press. The container instantiates the icon, hands over the
 * combo and itself through SetupIcon, and moves it between cells with SetParent. A press with no
 * container set does nothing.
 */
#pragma once

#include "combat/combos/ComboDataList.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/UiImage.h"

#include <memory>
#include <string>

namespace Brakka {

// Declared only, because the container's header includes this one and including it back would form
// a cycle.
class RvComboContainer;

// One combo on the shelf of combos that a rewarded video buys.
class RvComboIcon : public Platform::Component {
public:
    int ComboIndex() const { return _curentCombo; }
    int IconIndex = 0;

    // Stores the index even when no image is set, so ComboIndex and GetComboName still work.
    void SetCombo(int comboIndex);
    void SetupIcon(int index, int comboIndex, RvComboContainer* container);
    void SetContainer(RvComboContainer* container) { _container = container; }
    void SetParent(Platform::Transform& parent);
    std::string GetComboName() const;
    void OnIconPressed();

    static void Describe(Platform::Fields<RvComboIcon>& f) {
        f.Add("_curentCombo", &RvComboIcon::_curentCombo)
            .Add("_comboData", &RvComboIcon::_comboData)
            .Add("_rvColor", &RvComboIcon::_rvColor)
            .Add("_comboIcon", &RvComboIcon::_comboIcon);
        f.Method("OnIconPressed", &RvComboIcon::OnIconPressed);
    }

    int _curentCombo = -1;
    std::shared_ptr<ComboDataList> _comboData;
    Platform::Color _rvColor{1, 1, 1, 1};
    Platform::Ref<Platform::UiImage> _comboIcon;

private:
    Platform::Ref<RvComboContainer> _container;
};

} // namespace Brakka
