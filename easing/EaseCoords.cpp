/*
 * Moves the object between two fixed points in local or world space. The Starting methods run
 * before the first frame and fix minPos and maxPos for the whole run; EasingUpdate then only mixes
 * those two, so changing startPosition or endPosition takes effect at the next run.
 */
#include "easing/EaseCoords.h"

#include "platform/core/GameObject.h"

namespace Tovel::EasingUtils {

namespace {
Platform::Vector3 Mix(const Platform::Vector3& from, const Platform::Vector3& to, float alpha) {
    return from + (to - from) * alpha;
}
} // namespace

void EaseCoords::Setup(Platform::Vector3 startPos, Platform::Vector3 endPos) {
    startPosition = startPos;
    endPosition = endPos;
}

Platform::Vector3 EaseCoords::CurrentPosition() const {
    return useLocalCoords ? GetTransform().GetLocalPosition() : GetTransform().GetPosition();
}

void EaseCoords::StartingStraight() {
    minPos = startPosition;
    maxPos = endPosition;
}

void EaseCoords::StartingReverse() {
    minPos = startPosition;
    // Alpha starts at 1 in a reverse run, so the present position must be the upper end or the
    // object would jump. Interrupted at 6 on the way from 0 to 10, it returns from 6 to 0.
    maxPos = CurrentPosition();
}

void EaseCoords::EasingUpdate(float alpha) {
    const Platform::Vector3 position = Mix(minPos, maxPos, alpha);
    if (useLocalCoords) {
        GetTransform().SetLocalPosition(position);
    } else {
        GetTransform().SetPosition(position);
    }
}

void EaseCoords::Describe(Platform::Fields<EaseCoords>& f) {
    f.Inherit<EasingExecutable>("EasingExecutable");
    f.Add("useLocalCoords", &EaseCoords::useLocalCoords);
    f.Add("startPosition", &EaseCoords::startPosition);
    f.Add("endPosition", &EaseCoords::endPosition);
}

} // namespace Tovel::EasingUtils
