/*
 * Maps a float onto the line between two vectors and hands the point to a virtual hook, which the
 * subclasses override to write it to a transform or send it to an event. FloatChanged is the
 * shared entry point, so a subclass supplies only the destination. No result is kept between
 * calls.
 */
#include "easing/FloatToVectorLerp.h"

#include "platform/core/GameObject.h"

namespace Tovel::EasingUtils {

void FloatToVectorLerp::FloatChanged(float value) {
    // Between (0, 0, 0) and (10, 0, 0), 0.25 gives x = 2.5 and 1.5 gives x = 15, so a curve that
    // overshoots carries past the end point.
    VectorChanged(startValue + (endValue - startValue) * value);
}

// Empty rather than pure virtual, so a plain FloatToVectorLerp can exist and simply ignores its
// floats.
void FloatToVectorLerp::VectorChanged(Platform::Vector3) {}

void FloatToVectorLerp::Describe(Platform::Fields<FloatToVectorLerp>& f) {
    f.Add("startValue", &FloatToVectorLerp::startValue);
    f.Add("endValue", &FloatToVectorLerp::endValue);
    f.Method("FloatChanged", &FloatToVectorLerp::FloatChanged);
}

void FloatToPositionLerp::VectorChanged(Platform::Vector3 vector) {
    GetTransform().SetPosition(vector);
}
void FloatToPositionLerp::Describe(Platform::Fields<FloatToPositionLerp>& f) {
    f.Inherit<FloatToVectorLerp>("FloatToVectorLerp");
}

void FloatToRotationLerp::VectorChanged(Platform::Vector3 vector) {
    // The angles are blended as plain numbers, not along the shortest turn: halfway from 350 to 10
    // degrees is 180, not 0.
    GetTransform().SetEulerAngles(vector);
}
void FloatToRotationLerp::Describe(Platform::Fields<FloatToRotationLerp>& f) {
    f.Inherit<FloatToVectorLerp>("FloatToVectorLerp");
}

void FloatToScaleLerp::VectorChanged(Platform::Vector3 vector) {
    GetTransform().SetLocalScale(vector);
}
void FloatToScaleLerp::Describe(Platform::Fields<FloatToScaleLerp>& f) {
    f.Inherit<FloatToVectorLerp>("FloatToVectorLerp");
}

void FloatToVector2Lerp::VectorChanged(Platform::Vector3 vector) {
    onVectorChanged.Invoke(Platform::Vector2(vector.x, vector.y));
}
void FloatToVector2Lerp::Describe(Platform::Fields<FloatToVector2Lerp>& f) {
    f.Inherit<FloatToVectorLerp>("FloatToVectorLerp");
    f.Add("onVectorChanged", &FloatToVector2Lerp::onVectorChanged);
}

void FloatToVector3Lerp::VectorChanged(Platform::Vector3 vector) {
    onVectorChanged.Invoke(vector);
}
void FloatToVector3Lerp::Describe(Platform::Fields<FloatToVector3Lerp>& f) {
    f.Inherit<FloatToVectorLerp>("FloatToVectorLerp");
    f.Add("onVectorChanged", &FloatToVector3Lerp::onVectorChanged);
}

} // namespace Tovel::EasingUtils
