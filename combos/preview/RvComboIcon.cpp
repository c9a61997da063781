/*
 * Gives a shelf icon its combo's sprite and colour, and passes a press on to the container it was
 * set up with.
 */
#include "combos/preview/RvComboIcon.h"

#include "combos/preview/RvComboContainer.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"

namespace Brakka {

void RvComboIcon::SetCombo(int comboIndex) {
    _curentCombo = comboIndex;
    if (!_comboIcon) return;
    _comboIcon->SetColor(_rvColor);
    Platform::Sprite* sprite = _comboData ? _comboData->GetIconByComboIndex(comboIndex) : nullptr;
    // This pointer shares ownership with _comboData while pointing at the sprite inside it, so
    // whoever holds the sprite keeps the list alive.
    _comboIcon->SetSprite(sprite ? std::shared_ptr<Platform::Sprite>(_comboData, sprite) : nullptr);
}

void RvComboIcon::SetupIcon(int index, int comboIndex, RvComboContainer* container) {
    IconIndex = index;
    SetCombo(comboIndex);
    _container = container;
}

void RvComboIcon::SetParent(Platform::Transform& parent) {
    GetTransform().SetParent(&parent, false);
    // Puts the icon at the new cell's origin, wherever it sat before.
    GetTransform().SetLocalPosition({0, 0, 0});
}

// Empty when there is no combo data or the index has no name.
std::string RvComboIcon::GetComboName() const {
    const std::string* name = _comboData ? _comboData->GetNameByComboIndex(_curentCombo) : nullptr;
    return name ? *name : std::string();
}

void RvComboIcon::OnIconPressed() {
    if (_container) _container->OnIconPressed(this);
}

} // namespace Brakka
