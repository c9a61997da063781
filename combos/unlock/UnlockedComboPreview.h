/*
 * Passes the manager's current combo to the preview controller, either when the component is
 * enabled or when ShowPreview is called from outside.
 */
#pragma once

#include "combos/preview/PreviewController.h"
#include "combos/unlock/ComboUnlockManager.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

// Plays the newly unlocked combo on the preview stage when its pop-up opens.
class UnlockedComboPreview : public Platform::Component {
public:
    void ShowPreview() {
        // The index is read at this moment, so the manager must have handled the level first. For
        // a video entry the combo may still be locked while it is previewed.
        if (_comboUnlockManager && _previewController)
            _previewController->ShowPreview(_comboUnlockManager->CurrentComboToUnlock(), true);
    }
    void OnEnable() override {
        if (_activateOnEnable) ShowPreview();
    }
    static void Describe(Platform::Fields<UnlockedComboPreview>& f) {
        f.Add("_comboUnlockManager", &UnlockedComboPreview::_comboUnlockManager)
            .Add("_previewController", &UnlockedComboPreview::_previewController)
            .Add("_activateOnEnable", &UnlockedComboPreview::_activateOnEnable);
        f.Method("ShowPreview", &UnlockedComboPreview::ShowPreview);
    }
    Platform::Ref<ComboUnlockManager> _comboUnlockManager;
    Platform::Ref<PreviewController> _previewController;
    // When false, enabling the object shows nothing and the preview waits for a ShowPreview call.
    bool _activateOnEnable = false;
};

} // namespace Brakka
