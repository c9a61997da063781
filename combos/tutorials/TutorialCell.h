#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/UiImage.h"

namespace Brakka {

// A tutorial screen's copy of an editor cell: shows the real cell's combo each time it appears.
class TutorialCell : public Platform::Component {
public:
    void OnEnable() override {
        if (_comboIcon && _realComboIcon) _comboIcon->SetSprite(_realComboIcon->GetSprite());
    }

    static void Describe(Platform::Fields<TutorialCell>& f) {
        f.Add("_comboIcon", &TutorialCell::_comboIcon).Add("_realComboIcon", &TutorialCell::_realComboIcon);
    }

    Platform::Ref<Platform::UiImage> _comboIcon;
    Platform::Ref<Platform::UiImage> _realComboIcon;
};

} // namespace Brakka
