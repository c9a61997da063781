/*
 * Show uses up the due flag, so a second call without a new SetNeedToShow(true) activates nothing
 * and only marks completion.
 */
#include "combos/notifications/Notification.h"

namespace Brakka {

void Notification::Show() {
    if (!_needToShow) {
        _showCoplete = true;
        return;
    }
    if (_objectToActivate) _objectToActivate->SetActive(true);
    _needToShow = false;
    if (_autoClose) _showCoplete = true;
}

void Notification::Close() {
    if (_disableAtClose && _objectToActivate) _objectToActivate->SetActive(false);
    _showCoplete = true;
}

} // namespace Brakka
