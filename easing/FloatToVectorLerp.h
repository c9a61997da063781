#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"
#include "platform/core/WiredEvent.h"

namespace Tovel::EasingUtils {

// Turns a float (usually an EaseFloat's value) into a point between two vectors, unclamped,
// and hands it to VectorChanged.
class FloatToVectorLerp : public Platform::Component {
public:
    Platform::Vector3 startValue{0, 0, 0};
    Platform::Vector3 endValue{0, 0, 0};

    Platform::Vector3 StartValue() const { return startValue; }
    void StartValue(Platform::Vector3 value) { startValue = value; }
    Platform::Vector3 EndValue() const { return endValue; }
    void EndValue(Platform::Vector3 value) { endValue = value; }

    void FloatChanged(float value);
    virtual void VectorChanged(Platform::Vector3 vector);

    static void Describe(Platform::Fields<FloatToVectorLerp>& f);
};

// Sets the world position.
class FloatToPositionLerp : public FloatToVectorLerp {
public:
    void VectorChanged(Platform::Vector3 vector) override;
    static void Describe(Platform::Fields<FloatToPositionLerp>& f);
};

// Sets the world Euler angles, in degrees.
class FloatToRotationLerp : public FloatToVectorLerp {
public:
    void VectorChanged(Platform::Vector3 vector) override;
    static void Describe(Platform::Fields<FloatToRotationLerp>& f);
};

// Sets the local scale.
class FloatToScaleLerp : public FloatToVectorLerp {
public:
    void VectorChanged(Platform::Vector3 vector) override;
    static void Describe(Platform::Fields<FloatToScaleLerp>& f);
};

// Passes (x, y) on to a designer-wired event.
class FloatToVector2Lerp : public FloatToVectorLerp {
public:
    Platform::WiredEvent<Platform::Vector2> onVectorChanged;
    Platform::WiredEvent<Platform::Vector2>& OnVectorChanged() { return onVectorChanged; }
    void VectorChanged(Platform::Vector3 vector) override;
    static void Describe(Platform::Fields<FloatToVector2Lerp>& f);
};

// Passes the vector on to a designer-wired event.
class FloatToVector3Lerp : public FloatToVectorLerp {
public:
    Platform::WiredEvent<Platform::Vector3> onVectorChanged;
    Platform::WiredEvent<Platform::Vector3>& OnVectorChanged() { return onVectorChanged; }
    void VectorChanged(Platform::Vector3 vector) override;
    static void Describe(Platform::Fields<FloatToVector3Lerp>& f);
};

} // namespace Tovel::EasingUtils
