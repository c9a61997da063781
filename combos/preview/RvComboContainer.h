/*
 * Declares the shelf that links its icons to the unlock manager, the save and the preview. Awake
 * builds the icons, a press chooses the current one, and a successful unlock takes it off the
 * shelf.
 */
#pragma once

#include "combos/editor/ComboCell.h"
#include "combos/preview/PreviewController.h"
#include "combos/preview/RvComboIcon.h"
#include "combos/unlock/ComboUnlockManager.h"
#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"
#include "platform/ui/Text.h"
#include "utilities/activatable/Activatable.h"

#include <memory>
#include <vector>

namespace Brakka {

class ComboInventory;

// The editor's shelf of combos that only a rewarded video buys: one icon per combo not bought
// yet, closing the gap when one is bought.
class RvComboContainer : public Platform::Component {
public:
    const std::vector<Platform::Ref<RvComboIcon>>& Icons() const { return _icons; }
    // Null until an icon is pressed, and again after RemoveCurrentPreview or a successful unlock.
    RvComboIcon* CurrentIcon() const { return _currentIcon.Get(); }

    void OnIconPressed(RvComboIcon* icon);
    void RemoveCurrentPreview();
    void UnlockRvCombo();
    void UpdateIconsPositions();

    void Awake() override;
    static void Describe(Platform::Fields<RvComboContainer>& f);

    // The order counts: combos not yet bought take the cells in this sequence.
    std::vector<int> _rvCombos;
    std::vector<Platform::Ref<ComboCell>> _rvComboCells;
    std::shared_ptr<Platform::Template> _rvIconTemplate;
    Platform::Ref<ComboUnlockManager> _comboUnlockManager;
    Platform::Ref<Tovel::Activation::Activatable> _comboPreviewWindow;
    Platform::Ref<Platform::Text> _comboName;
    Platform::Ref<PreviewController> _previewController;
    Platform::Ref<ComboInventory> _inventory;
    Platform::WiredEvent<> OnComboUnlcoked;

private:
    // Icons still on offer, in cell order. A bought icon leaves this list and its object is
    // deactivated, not destroyed.
    std::vector<Platform::Ref<RvComboIcon>> _icons;
    Platform::Ref<RvComboIcon> _currentIcon;
};

} // namespace Brakka
