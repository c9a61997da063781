/*
 * Picks the combo for a preview or a name label, either from the unlock manager or from an index
 * kept in the component. A missing manager or controller makes the call do nothing. The previews
 * requested here ask for the short delay.
 */
#include "combos/preview/PreviewStarters.h"

#include "combos/unlock/ComboUnlockManager.h"
#include "platform/core/GameObject.h"

namespace Brakka {

void RVComboPreviewController::ShowComboToUnlockPreview() {
    ComboUnlockManager* manager = ComboUnlockManager::Instance();
    if (!manager || !manager->HasCombosToUnlock() || !_previewController) return;
    _previewController->ShowPreview(manager->CurrentComboToUnlock(), true);
}

void PreviewComboHolder::SetImage() {
    ComboUnlockManager* manager = ComboUnlockManager::Instance();
    const std::string* name =
        manager && _comboData ? _comboData->GetNameByComboIndex(manager->CurrentComboToUnlock()) : nullptr;
    // An index without a name leaves the label's previous text in place.
    if (_comboName && name) _comboName->SetText(*name);
}

void BonusLvlComboPreview::OnEnable() {
    StartRoutine(WaitForStage());
}

Platform::Routine BonusLvlComboPreview::WaitForStage() {
    Platform::GameObject* stage = _previewSceneObject.Get();
    // With no stage object set, the preview is requested without waiting.
    if (stage) {
        Platform::Wait up = Platform::Wait::Until([stage] { return stage->IsActiveInHierarchy(); });
        co_await up;
    }
    if (_previewController) _previewController->ShowPreview(_comboIndex, true);
}

} // namespace Brakka
