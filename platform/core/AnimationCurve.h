#pragma once

#include "platform/core/Fields.h"

#include <vector>

namespace Platform {

// One designer-drawn key: a value at a time with the slopes on either side of it.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    static void Describe(Fields<Keyframe>& f) {
        f.Add("time", &Keyframe::time);
        f.Add("value", &Keyframe::value);
        f.Add("inTangent", &Keyframe::inTangent);
        f.Add("outTangent", &Keyframe::outTangent);
    }
};

// A curve a designer draws as keys with explicit tangents, evaluated as a cubic Hermite spline
// between neighbouring keys. Before the first key the first value holds, after the last the last.
// Content: {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1}, ...]}, keys in
// increasing time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {}

    // The straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty(); }

    std::vector<Keyframe> keys;

    static void Describe(Fields<AnimationCurve>& f) { f.Add("keys", &AnimationCurve::keys); }
};

} // namespace Platform
