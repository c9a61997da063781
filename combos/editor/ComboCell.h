#pragma once

#include "combat/combos/ComboDataList.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiImage.h"

#include <memory>

namespace Brakka {

// One place of the combo editor that shows a combo's icon, or nothing (-1).
class ComboCell : public Platform::Component {
public:
    int CurrentCombo() const { return _currentComboIndex; }
    bool IsEmpty() const { return CurrentCombo() < 0; }

    virtual void SetCombo(int comboIndex);
    virtual void ClearCell() { SetCombo(-1); }
    virtual void TriggerCell() {}
    void UpdateIcon();

    template <class F> static void DescribeCell(F& f) {
        f.Add("_currentComboIndex", &ComboCell::_currentComboIndex)
            .Add("_comboIconImage", &ComboCell::_comboIconImage)
            .Add("_comboDataList", &ComboCell::_comboDataList);
    }
    static void Describe(Platform::Fields<ComboCell>& f) { DescribeCell(f); }

    int _currentComboIndex = -1;
    Platform::Ref<Platform::UiImage> _comboIconImage;
    std::shared_ptr<ComboDataList> _comboDataList;
};

// An inventory place: an unlocked combo that is not equipped, an empty place, or a locked
// preview of a combo still to come.
class ComboInventoryCell : public ComboCell {
public:
    bool Locked() const { return _locked; }
    void LockCell();
    void UnlockCell();

    static void Describe(Platform::Fields<ComboInventoryCell>& f) {
        DescribeCell(f);
        f.Add("_lockIcon", &ComboInventoryCell::_lockIcon);
    }

    Platform::Ref<Platform::GameObject> _lockIcon;

private:
    void SetLocked(bool locked);
    bool _locked = false;
};

// A slot of the equipped sequence: every change is written into the player's sequence and saved.
class ComboSequenceCell : public ComboCell {
public:
    int CellIndex() const { return _cellIndex; }
    void SetSequenceCombo(int comboIndex);
    void SetupCombo(int comboIndex) { SetCombo(comboIndex); }
    void SetIndex(int index) { _cellIndex = index; }
    void Highlight(bool on) {
        if (_highlightImage) _highlightImage->SetEnabled(on);
    }

    static void Describe(Platform::Fields<ComboSequenceCell>& f) {
        DescribeCell(f);
        f.Add("_cellIndex", &ComboSequenceCell::_cellIndex)
            .Add("_highlightImage", &ComboSequenceCell::_highlightImage);
    }

    int _cellIndex = 0;
    Platform::Ref<Platform::UiImage> _highlightImage;
};

} // namespace Brakka
