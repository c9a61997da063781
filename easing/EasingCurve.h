#pragma once

#include "easing/EasingFunction.h"
#include "platform/core/AnimationCurve.h"

#include <optional>

namespace Tovel::EasingUtils {

// The shape of one run: a designer-drawn keyframe curve, or a named curve, or nothing (always 0).
class EasingCurve {
public:
    explicit EasingCurve(EasingFunction::Function function) : EasingDelegate(function) {}
    explicit EasingCurve(Platform::AnimationCurve curve) : Curve(std::move(curve)) {}

    bool IsAnimationCurve() const { return Curve.has_value(); }

    float Evaluate(float t) const {
        if (Curve) return EvaluateCurve(t);
        if (EasingDelegate) return EvaluateDelegate(t);
        return 0;
    }
    float EvaluateCurve(float t) const { return Curve->Evaluate(t); }
    float EvaluateDelegate(float t) const { return EasingDelegate(0, 1, t); }

    EasingFunction::Function EasingDelegate = nullptr;
    std::optional<Platform::AnimationCurve> Curve;
};

} // namespace Tovel::EasingUtils
