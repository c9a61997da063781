#pragma once

#include "combat/combos/ComboSequencePlayer.h"
#include "combos/preview/PreviewSceneReseter.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/core/WiredEvent.h"
#include "platform/render/Camera.h"

namespace Brakka {

// Plays a combo on the preview stage: resets the stage, waits for the reset (and, if asked, a
// short moment of real time), then lets the preview fighter play the combo. The stage, its camera
// and its picture are off while no preview plays.
class PreviewController : public Platform::Component {
public:
    static constexpr float c_magicTimeValue = 0.15f;

    Platform::Routine WaitBeforeShow(int comboIndex, bool withDelay);
    void ShowPreview(int comboIndex, bool withDelay);
    void Show(int comboIndex);
    void StopCombo();
    void StopPreview();
    int ShownCombo() const { return _shownCombo; }

    static void Describe(Platform::Fields<PreviewController>& f);

    Platform::Ref<ComboSequencePlayer> _comboSequencePlayer;
    Platform::Ref<Platform::GameObject> _previewImage;
    Platform::Ref<Platform::Camera> _previewCamera;
    Platform::Ref<PreviewSceneReseter> _previewReseter;
    Platform::WiredEvent<> OnPreviewStart;

private:
    Platform::RoutineHandle _waitRoutine;
    int _shownCombo = -1;
};

} // namespace Brakka
