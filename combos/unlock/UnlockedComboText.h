/*
 * Looks up a combo's name by index, puts it in the text field and then raises OnMessageShow, so
 * listeners run after the text is set.
 */
#pragma once

#include "combat/combos/ComboDataList.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

#include <memory>

namespace Brakka {

// Writes the name of a newly unlocked combo on its pop-up.
class UnlockedComboText : public Platform::Component {
public:
    void OnComboUnlocked(int index) {
        // The name stays null without a data list or when the lookup returns null; the text field
        // then keeps its previous content.
        const std::string* name = _comboDataList ? _comboDataList->GetNameByComboIndex(index) : nullptr;
        if (_comboName && name) _comboName->SetText(*name);
        // Raised even when no name was written, so whatever is wired to it cannot take the event
        // as proof of a fresh text.
        OnMessageShow.Invoke();
    }

    static void Describe(Platform::Fields<UnlockedComboText>& f) {
        f.Add("_comboDataList", &UnlockedComboText::_comboDataList)
            .Add("_comboName", &UnlockedComboText::_comboName)
            .Add("_comboIconImage", &UnlockedComboText::_comboIconImage)
            .Add("OnMessageShow", &UnlockedComboText::OnMessageShow);
        f.Method("OnComboUnlocked", &UnlockedComboText::OnComboUnlocked);
    }

    std::shared_ptr<ComboDataList> _comboDataList;
    Platform::Ref<Platform::Text> _comboName;
    Platform::Ref<Platform::UiImage> _comboIconImage;
    Platform::WiredEvent<> OnMessageShow;
};

} // namespace Brakka
