#pragma once

#include "combos/notifications/NotificationType.h"
#include "utilities/activatable/Activatable.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

// One pop-up of a finish screen: shown when due, and complete once closed (or at once when it
// closes by itself or is not due).
class Notification : public Platform::Component {
public:
    NotificationType Type() const { return _type; }
    bool NeedToShow() const { return _needToShow; }
    void SetNeedToShow(bool value) { _needToShow = value; }
    bool ShowComplete() const { return _showCoplete; }

    void Show();
    void Close();

    static void Describe(Platform::Fields<Notification>& f) {
        f.Add("_objectToActivate", &Notification::_objectToActivate)
            .Add("_type", &Notification::_type)
            .Add("_needToShow", &Notification::_needToShow)
            .Add("_autoClose", &Notification::_autoClose)
            .Add("_disableAtClose", &Notification::_disableAtClose);
        f.Method("Show", &Notification::Show).Method("Close", &Notification::Close);
    }

    Platform::Ref<Tovel::Activation::Activatable> _objectToActivate;
    NotificationType _type = NotificationType::Revive;
    bool _needToShow = false;
    bool _autoClose = false;
    bool _disableAtClose = true;

private:
    bool _showCoplete = false;
};

} // namespace Brakka
