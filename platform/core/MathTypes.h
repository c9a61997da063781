#pragma once

// The engine's math types. World conventions: left-handed, y up, z forward, metres; Euler angles
// in degrees applied z, then x, then y (yaw 0 faces +z, yaw 90 faces +x).
#define GLM_FORCE_RADIANS
#define GLM_ENABLE_EXPERIMENTAL
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

namespace Math {
inline constexpr float Deg2Rad = 0.017453292519943295f;
inline constexpr float Rad2Deg = 57.29577951308232f;

// Rotation from Euler degrees, applied z, then x, then y.
Quaternion Euler(const Vector3& degrees);
// Euler degrees of a rotation, each in [0, 360).
Vector3 EulerAngles(const Quaternion& rotation);
// Rotation that turns +z toward forward, keeping up as close to +y as it can.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotate from a toward b by at most maxDegrees.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);
float Clamp(float value, float low, float high);
float Clamp01(float value);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
bool Approximately(float a, float b);
// Equal bit for bit, so that skipping a write of the same value never differs from the write,
// not even in a zero's sign.
template <class T> bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace Math

} // namespace Platform
