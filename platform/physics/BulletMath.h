#pragma once

// Conversions between the engine's math types and Bullet's. Both use plain right-handed
// quaternion algebra on the same numbers, so the world's handedness needs no conversion here.
#include "platform/core/MathTypes.h"

#include <btBulletDynamicsCommon.h>

namespace Platform::BulletMath {

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBt(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

} // namespace Platform::BulletMath
