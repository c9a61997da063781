#pragma once

#include "combos/editor/ComboCell.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/WiredEvent.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiImage.h"

namespace Brakka {

// Lets the player pick up one combo icon, carry it over the editor and drop it. One icon at a
// time: while one is held, another finger's icon neither grows nor previews.
class IconDragManager : public Platform::Component,
                        public Platform::IPointerDownHandler,
                        public Platform::IPointerUpHandler,
                        public Platform::IBeginDragHandler,
                        public Platform::IDragHandler,
                        public Platform::IEndDragHandler {
public:
    void OnPointerDown(Platform::PointerEventData& event) override;
    void OnPointerUp(Platform::PointerEventData& event) override;
    void OnBeginDrag(Platform::PointerEventData& event) override;
    void OnDrag(Platform::PointerEventData& event) override;
    void OnEndDrag(Platform::PointerEventData& event) override;
    bool Holds() const { return _holding; }

    void OnDestroy() override;
    template <class F> static void DescribeDrag(F& f) {
        f.Add("_dragParent", &IconDragManager::_dragParent)
            .Add("_cell", &IconDragManager::_cell)
            .Add("_image", &IconDragManager::_image)
            .Add("_scaleChange", &IconDragManager::_scaleChange);
    }
    static void Describe(Platform::Fields<IconDragManager>& f) { DescribeDrag(f); }

    Platform::Ref<Platform::GameObject> _dragParent;
    Platform::Ref<ComboCell> _cell;
    Platform::Ref<Platform::UiImage> _image;
    float _scaleChange = 1.2f;

protected:
    // The steps of a subclass, run after the base step (also when the base step did nothing).
    virtual void PointerDownStep() {}
    virtual void PointerUpStep() {}

private:
    Platform::Vector3 _baseScale{1, 1, 1};
    Platform::Vector3 _newPos{0, 0, 0};
    Platform::Ref<Platform::GameObject> _parent;
    bool _holding = false;
    bool _carried = false;
};

class InventoryIconDragManager : public IconDragManager {
public:
    static void Describe(Platform::Fields<InventoryIconDragManager>& f) { DescribeDrag(f); }

protected:
    void PointerDownStep() override;
    void PointerUpStep() override;
};

// The tutorial's icon: tells the tutorial when it has been dropped onto a slot.
class TutorialInventoryIconDragManager : public InventoryIconDragManager {
public:
    static void Describe(Platform::Fields<TutorialInventoryIconDragManager>& f) {
        DescribeDrag(f);
        f.Add("OnSuccessfulDrag", &TutorialInventoryIconDragManager::OnSuccessfulDrag);
    }
    Platform::WiredEvent<> OnSuccessfulDrag;

protected:
    void PointerUpStep() override;
};

class SequenceIconDragManager : public IconDragManager {
public:
    static void Describe(Platform::Fields<SequenceIconDragManager>& f) { DescribeDrag(f); }

protected:
    void PointerDownStep() override;
    void PointerUpStep() override;
};

} // namespace Brakka
