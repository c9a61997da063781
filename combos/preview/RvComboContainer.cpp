/*
 * Keeps icons and cells matched by position: Awake fills the cells from the front with combos the
 * save does not list as bought, and a purchase removes one icon and moves the later ones forward.
 * Pressing an icon makes it current and opens its preview. UnlockRvCombo acts on that current
 * icon, so a press has to come first. The purchase is recorded in the save, which keeps the combo
 * off the shelf at the next Awake.
 */
#include "combos/preview/RvComboContainer.h"

#include "combos/editor/ComboInventory.h"
#include "persistence/GameSaver.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace Brakka {

void RvComboContainer::Describe(Platform::Fields<RvComboContainer>& f) {
    f.Add("_rvCombos", &RvComboContainer::_rvCombos)
        .Add("_rvComboCells", &RvComboContainer::_rvComboCells)
        .Add("_rvIconTemplate", &RvComboContainer::_rvIconTemplate)
        .Add("_comboUnlockManager", &RvComboContainer::_comboUnlockManager)
        .Add("_comboPreviewWindow", &RvComboContainer::_comboPreviewWindow)
        .Add("_comboName", &RvComboContainer::_comboName)
        .Add("_previewController", &RvComboContainer::_previewController)
        .Add("_inventory", &RvComboContainer::_inventory)
        .Add("OnComboUnlcoked", &RvComboContainer::OnComboUnlcoked);
    f.Method("UnlockRvCombo", &RvComboContainer::UnlockRvCombo)
        .Method("RemoveCurrentPreview", &RvComboContainer::RemoveCurrentPreview);
}

void RvComboContainer::Awake() {
    _icons.clear();
    const std::vector<int>& bought = GameSaver::Save().UnlockedRvInventoryCombos;
    std::size_t place = 0;
    for (int combo : _rvCombos) {
        // A bought combo uses up no cell: with combos 5, 6, 7 and 6 bought, 5 goes to cell 0 and 7
        // to cell 1.
        if (std::find(bought.begin(), bought.end(), combo) != bought.end()) continue;
        // When the cells run out, the remaining combos get no icon; an unset cell ends the filling
        // as well.
        if (place >= _rvComboCells.size() || !_rvComboCells[place] || !_rvIconTemplate) break;
        Platform::GameObject* copy =
            Platform::Instantiate(_rvIconTemplate, &_rvComboCells[place]->GetTransform());
        auto* icon = copy ? copy->GetComponent<RvComboIcon>() : nullptr;
        if (!icon) break;
        _icons.emplace_back(icon);
        icon->SetupIcon(static_cast<int>(_icons.size()) - 1, combo, this);
        ++place;
    }
}

void RvComboContainer::OnIconPressed(RvComboIcon* icon) {
    if (!icon) return;
    _currentIcon = icon;
    if (_comboName) _comboName->SetText(icon->GetComboName());
    if (_inventory) _inventory->StopPreview();
    if (_previewController) _previewController->ShowPreview(icon->ComboIndex(), false);
    if (_comboPreviewWindow) _comboPreviewWindow->SetActive(true);
}

void RvComboContainer::RemoveCurrentPreview() {
    if (_comboPreviewWindow) _comboPreviewWindow->SetActive(false);
    _currentIcon = nullptr;
}

void RvComboContainer::UnlockRvCombo() {
    RvComboIcon* icon = _currentIcon.Get();
    // A refused unlock leaves here, before the icon list, the save or the event is touched.
    if (!icon || !_comboUnlockManager || !_comboUnlockManager->UnlockCombo(icon->ComboIndex(), false)) return;
    const int combo = icon->ComboIndex();
    // Must precede UpdateIconsPositions, which places by list index: with four icons, buying the
    // one at 1 moves those at 2 and 3 to cells 1 and 2.
    std::erase_if(_icons, [icon](const Platform::Ref<RvComboIcon>& i) { return i.Get() == icon; });
    icon->GetGameObject().SetActive(false);
    UpdateIconsPositions();
    BrakkaSave& save = GameSaver::Save();
    save.UnlockedRvInventoryCombos.push_back(combo);
    _currentIcon = nullptr;
    // The player is in the editor already: no badge for this one.
    save.NewComboUnlocked = false;
    GameSaver::SaveChanged();
    RemoveCurrentPreview();
    // Raised last, so listeners find the save updated and no icon current.
    OnComboUnlcoked.Invoke();
}

void RvComboContainer::UpdateIconsPositions() {
    for (std::size_t i = 0; i < _icons.size() && i < _rvComboCells.size(); ++i) {
        if (_icons[i] && _rvComboCells[i]) _icons[i]->SetParent(_rvComboCells[i]->GetTransform());
    }
}

} // namespace Brakka
