/*
 * Places the object on the line between two other objects, using the eased value as the fraction
 * of the way. It keeps no copy of the ends, so a reverse run begins at endPosition wherever the
 * object stands.
 */
#include "easing/EaseBetweenTransforms.h"

#include "platform/core/GameObject.h"

namespace Tovel::EasingUtils {

namespace {
Platform::Vector3 Mix(const Platform::Vector3& from, const Platform::Vector3& to, float alpha) {
    // Not clamped: from 2 to 10, an alpha of 0.25 gives 4 and an overshooting 1.1 gives 10.8.
    return from + (to - from) * alpha;
}
} // namespace

void EaseBetweenTransforms::Setup(Platform::GameObject* startPos, Platform::GameObject* endPos) {
    startPosition = startPos;
    endPosition = endPos;
}

void EaseBetweenTransforms::EasingUpdate(float alpha) {
    if (!startPosition || !endPosition) return; // an end was destroyed: nothing to follow
    const Platform::Vector3 a = startPosition->GetTransform().GetPosition();
    const Platform::Vector3 b = endPosition->GetTransform().GetPosition();
    GetTransform().SetPosition(Mix(a, b, alpha));
}

void EaseBetweenTransforms::Describe(Platform::Fields<EaseBetweenTransforms>& f) {
    f.Inherit<EasingExecutable>("EasingExecutable");
    f.Add("startPosition", &EaseBetweenTransforms::startPosition);
    f.Add("endPosition", &EaseBetweenTransforms::endPosition);
}

} // namespace Tovel::EasingUtils
