/*
 * Small components that start a preview or write a combo's name when they are enabled. Two of them
 * do so only if _activateOnEnable is set, and also register the action by name in Describe. The
 * third waits for its stage and then asks the controller for its own combo.
 */
#pragma once

#include "combat/combos/ComboDataList.h"
#include "combos/preview/PreviewController.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

#include <memory>

namespace Brakka {

// Shows the combo that progression offers next, when its screen opens.
class RVComboPreviewController : public Platform::Component {
public:
    // Does nothing when no combo is left to unlock.
    void ShowComboToUnlockPreview();
    void OnEnable() override {
        if (_activateOnEnable) ShowComboToUnlockPreview();
    }
    static void Describe(Platform::Fields<RVComboPreviewController>& f) {
        f.Add("_previewController", &RVComboPreviewController::_previewController)
            .Add("_activateOnEnable", &RVComboPreviewController::_activateOnEnable);
        f.Method("ShowComboToUnlockPreview", &RVComboPreviewController::ShowComboToUnlockPreview);
    }
    Platform::Ref<PreviewController> _previewController;
    // Off by default: enabling then shows nothing, and ShowComboToUnlockPreview has to be called
    // explicitly.
    bool _activateOnEnable = false;
};

// Writes the name of the combo that progression offers next.
class PreviewComboHolder : public Platform::Component {
public:
    // Sets text, not a picture: the manager's next combo index is looked up by name in _comboData.
    void SetImage();
    void OnEnable() override {
        if (_activateOnEnable) SetImage();
    }
    static void Describe(Platform::Fields<PreviewComboHolder>& f) {
        f.Add("_comboData", &PreviewComboHolder::_comboData)
            .Add("_activateOnEnable", &PreviewComboHolder::_activateOnEnable)
            .Add("_comboName", &PreviewComboHolder::_comboName);
        f.Method("SetImage", &PreviewComboHolder::SetImage);
    }
    std::shared_ptr<ComboDataList> _comboData;
    bool _activateOnEnable = false;
    Platform::Ref<Platform::Text> _comboName;
};

// The bonus-level screen's preview: plays its combo once the stage is up.
class BonusLvlComboPreview : public Platform::Component {
public:
    // Starts a new wait on each enabling, so reopening the screen requests the preview again.
    void OnEnable() override;
    static void Describe(Platform::Fields<BonusLvlComboPreview>& f) {
        f.Add("_previewSceneObject", &BonusLvlComboPreview::_previewSceneObject)
            .Add("_previewController", &BonusLvlComboPreview::_previewController)
            .Add("_comboIndex", &BonusLvlComboPreview::_comboIndex);
    }
    Platform::Ref<Platform::GameObject> _previewSceneObject;
    Platform::Ref<PreviewController> _previewController;
    // Goes to the controller unchanged; the unlock manager is not asked.
    int _comboIndex = 102;

private:
    // Waits until the stage is active in the hierarchy, so an inactive parent holds the preview
    // back too.
    Platform::Routine WaitForStage();
};

} // namespace Brakka
