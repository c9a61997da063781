/*
 * Runs a preview as a chain: ShowPreview starts a routine that wakes the stage, resets it, waits
 * for the reset and then calls Show. One routine handle holds the pending request, so a newer
 * request or StopPreview cancels it. StopPreview also switches off what Show and the reset
 * switched on.
 */
#include "combos/preview/PreviewController.h"

#include "platform/core/GameObject.h"

namespace Brakka {

void PreviewController::Describe(Platform::Fields<PreviewController>& f) {
    f.Add("_comboSequencePlayer", &PreviewController::_comboSequencePlayer)
        .Add("_previewImage", &PreviewController::_previewImage)
        .Add("_previewCamera", &PreviewController::_previewCamera)
        .Add("_previewReseter", &PreviewController::_previewReseter)
        .Add("OnPreviewStart", &PreviewController::OnPreviewStart);
    f.Method("StopPreview", &PreviewController::StopPreview)
        .Method("StopCombo", &PreviewController::StopCombo);
}

Platform::Routine PreviewController::WaitBeforeShow(int comboIndex, bool withDelay) {
    PreviewSceneReseter* reseter = _previewReseter.Get();
    if (!reseter) co_return;
    // The stage sleeps while no preview plays; it wakes for the reset.
    reseter->GetGameObject().SetActive(true);
    // ResetScene lowers its done flag before it returns, so the wait below cannot be met by an
    // earlier reset.
    reseter->ResetScene(true);
    Platform::Wait reset = Platform::Wait::Until([reseter] { return reseter->Reseted(); });
    co_await reset;
    if (withDelay) co_await Platform::Wait::RealSeconds(c_magicTimeValue);
    Show(comboIndex);
}

void PreviewController::ShowPreview(int comboIndex, bool withDelay) {
    // A newer request replaces one still waiting for its reset.
    StopRoutine(_waitRoutine);
    _waitRoutine = StartRoutine(WaitBeforeShow(comboIndex, withDelay));
}

void PreviewController::Show(int comboIndex) {
    if (_previewCamera) _previewCamera->SetEnabled(true);
    if (_previewImage) _previewImage->SetActive(true);
    if (_comboSequencePlayer) _comboSequencePlayer->StartCombo(comboIndex);
    _shownCombo = comboIndex;
    OnPreviewStart.Invoke();
}

// Ends only the fighter's combo; picture, camera and shown index stay as they are.
void PreviewController::StopCombo() {
    if (_comboSequencePlayer) _comboSequencePlayer->StopCombo();
}

void PreviewController::StopPreview() {
    // Comes first: a request still in its delay could otherwise call Show after the stage is
    // switched off.
    StopRoutine(_waitRoutine);
    if (_previewImage) _previewImage->SetActive(false);
    StopCombo();
    if (_previewCamera) _previewCamera->SetEnabled(false);
    if (_previewReseter) _previewReseter->GetGameObject().SetActive(false);
    _shownCombo = -1;
}

} // namespace Brakka
