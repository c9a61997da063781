#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/UiImage.h"

namespace Tovel::EasingUtils {

// Maps a float in 0..1 onto an image's fill so that zeroValue shows empty and oneValue full
// (a bar drawn inside a frame that hides its ends).
class FloatToImageFill : public Platform::Component {
public:
    Platform::Ref<Platform::UiImage> image; // the image on this object when content leaves it out
    float zeroValue = 0;
    float oneValue = 0;
    bool active = true;

    float ZeroValue() const { return zeroValue; }
    void ZeroValue(float value) { zeroValue = value; }
    float OneValue() const { return oneValue; }
    void OneValue(float value) { oneValue = value; }
    bool Active() const { return active; }
    void Active(bool value) { active = value; }
    // The fill before the image limits it to 0..1.
    float FillUnclamped() const { return _fillUnclamped; }

    void Awake() override;
    // Acts only while active.
    void FloatChanged(float value);
    void UpdateIgnoringActive(float value);

    static void Describe(Platform::Fields<FloatToImageFill>& f);

private:
    float _fillUnclamped = 0;
};

} // namespace Tovel::EasingUtils
