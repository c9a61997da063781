#pragma once

#include "platform/core/MathTypes.h"

#include <algorithm>
#include <vector>

namespace Platform {

// Keyed values over time with smooth (cubic Hermite, Catmull-Rom tangents) or linear
// interpolation. T needs +, - and scaling by float: float, Vector3, Vector4.
// Before the first key the first value holds, after the last key the last value.
template <class T> class KeyframeCurve {
public:
    // Keys must come in increasing time; Finish() computes the tangents afterwards.
    void AddKey(float time, const T& value) {
        _times.push_back(time);
        _values.push_back(value);
    }
    void Finish(bool smooth) {
        _smooth = smooth;
        const std::size_t n = _times.size();
        _tangents.assign(n, T{});
        if (!smooth || n < 2) return;
        for (std::size_t i = 0; i < n; ++i) {
            // Non-uniform finite differences; one-sided at the ends, so two keys give a straight line.
            const std::size_t a = i == 0 ? 0 : i - 1;
            const std::size_t b = i + 1 == n ? n - 1 : i + 1;
            const float span = _times[b] - _times[a];
            _tangents[i] = span > 0 ? (_values[b] - _values[a]) * (1.0f / span) : T{};
        }
    }

    bool IsEmpty() const { return _times.empty(); }
    std::size_t KeyCount() const { return _times.size(); }
    float KeyTime(std::size_t index) const { return _times[index]; }
    const T& KeyValue(std::size_t index) const { return _values[index]; }

    T Evaluate(float time) const {
        if (_times.size() == 1 || time <= _times.front()) return _values.front();
        if (time >= _times.back()) return _values.back();
        const auto it = std::upper_bound(_times.begin(), _times.end(), time);
        const std::size_t i = static_cast<std::size_t>(it - _times.begin()) - 1;
        const float t0 = _times[i];
        const float span = _times[i + 1] - t0;
        const float s = span > 0 ? (time - t0) / span : 0.0f;
        if (!_smooth) return _values[i] + (_values[i + 1] - _values[i]) * s;
        const float s2 = s * s;
        const float s3 = s2 * s;
        const float h00 = 2 * s3 - 3 * s2 + 1;
        const float h10 = s3 - 2 * s2 + s;
        const float h01 = -2 * s3 + 3 * s2;
        const float h11 = s3 - s2;
        return _values[i] * h00 + _tangents[i] * (h10 * span) + _values[i + 1] * h01 +
               _tangents[i + 1] * (h11 * span);
    }

private:
    std::vector<float> _times;
    std::vector<T> _values;
    std::vector<T> _tangents;
    bool _smooth = true;
};

} // namespace Platform
