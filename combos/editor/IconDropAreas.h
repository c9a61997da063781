#pragma once

#include "combos/editor/ComboCell.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/PointerEvents.h"

namespace Brakka {

// An inventory cell under the pointer is where a carried slot icon would land.
class IconDropToInventoryManager : public Platform::Component,
                                   public Platform::IPointerEnterHandler,
                                   public Platform::IPointerExitHandler {
public:
    void OnPointerEnter(Platform::PointerEventData& event) override;
    void OnPointerExit(Platform::PointerEventData& event) override;
    static void Describe(Platform::Fields<IconDropToInventoryManager>& f) {
        f.Add("_inventoryCell", &IconDropToInventoryManager::_inventoryCell);
    }
    Platform::Ref<ComboInventoryCell> _inventoryCell;
};

// A sequence slot under the pointer is where a carried icon would land.
class IconDropToSequenceManager : public Platform::Component,
                                  public Platform::IPointerEnterHandler,
                                  public Platform::IPointerExitHandler {
public:
    void OnPointerEnter(Platform::PointerEventData& event) override;
    void OnPointerExit(Platform::PointerEventData& event) override;
    static void Describe(Platform::Fields<IconDropToSequenceManager>& f) {
        f.Add("_rotationCell", &IconDropToSequenceManager::_rotationCell);
    }
    Platform::Ref<ComboSequenceCell> _rotationCell;
};

} // namespace Brakka
