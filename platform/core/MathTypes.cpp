/*
 * Builds, reads back and steps rotations given in degrees, and offers small float helpers. Euler
 * and EulerAngles share one order, y * x * z, and must change together. RotateTowards takes its
 * step fraction from Angle.
 */
#include "platform/core/MathTypes.h"

#include <algorithm>
#include <cmath>

namespace Platform::Math {

Quaternion Euler(const Vector3& degrees) {
    const Quaternion qx = glm::angleAxis(degrees.x * Deg2Rad, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(degrees.y * Deg2Rad, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(degrees.z * Deg2Rad, Vector3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative such as -1e-9 plus 360 rounds to 360 in float; this brings it back to 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
} // namespace

Vector3 EulerAngles(const Quaternion& q) {
    // Decompose R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row].
    const float sinX = -m[2][1];
    float x, y, z;
    // With x near 90 or -90 degrees, y and z turn about the same axis, so z is set to 0 and y
    // takes the whole turn: (90, 30, 10) comes back as (90, 20, 0).
    if (std::abs(sinX) > 0.9999f) {
        x = std::copysign(90.0f, sinX);
        y = std::atan2(-m[0][2], m[0][0]) * Rad2Deg;
        z = 0;
    } else {
        x = std::asin(std::clamp(sinX, -1.0f, 1.0f)) * Rad2Deg;
        y = std::atan2(m[2][0], m[2][2]) * Rad2Deg;
        z = std::atan2(m[0][1], m[1][1]) * Rad2Deg;
    }
    return {Wrap360(x), Wrap360(y), Wrap360(z)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::length(forward) < 1e-6f) return Quaternion(1, 0, 0, 0);
    const Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // Forward parallel to up gives no right vector, so +z stands in for up, and +x serves as right
    // if forward lies along z too.
    if (glm::length(r) < 1e-6f) r = glm::cross(Vector3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = Vector3(1, 0, 0);
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * Deg2Rad, glm::normalize(axis));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence abs; min keeps rounding from pushing acos out of its
    // domain.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Angle reports 0 below about 0.16 degrees, so the last bit snaps to the target and the
    // division below does not meet a zero.
    if (angle <= 0.0f) return to;
    const float t = std::min(1.0f, maxDegrees / angle);
    return glm::normalize(glm::slerp(from, to, t));
}

float Clamp(float value, float low, float high) {
    return std::max(low, std::min(high, value));
}
float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}
float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}
bool Approximately(float a, float b) {
    // The floor of 8e-6 decides until the larger magnitude passes 8; beyond that the tolerance
    // grows with it.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f * 8);
}

} // namespace Platform::Math
