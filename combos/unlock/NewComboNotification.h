#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/UiImage.h"

namespace Brakka {

// The badge on the editor's button: shown once after a combo was unlocked.
class NewComboNotification : public Platform::Component {
public:
    void ShowNotification() {
        if (_notificationIcon) _notificationIcon->SetEnabled(true);
    }
    void HideNotification() {
        if (_notificationIcon) _notificationIcon->SetEnabled(false);
    }

    void Awake() override;
    static void Describe(Platform::Fields<NewComboNotification>& f) {
        f.Add("_notificationIcon", &NewComboNotification::_notificationIcon);
    }

    Platform::Ref<Platform::UiImage> _notificationIcon;
};

} // namespace Brakka
