/*
 * Scales the object between two sizes. Start may first put it at startScale; each run then fixes
 * minScale and maxScale before its first frame, and EasingUpdate mixes them.
 */
#include "easing/EaseScale.h"

#include "platform/core/GameObject.h"

namespace Tovel::EasingUtils {

namespace {
Platform::Vector3 Mix(const Platform::Vector3& from, const Platform::Vector3& to, float alpha) {
    return from + (to - from) * alpha;
}
} // namespace

void EaseScale::Setup(Platform::Vector3 start, Platform::Vector3 end) {
    startScale = start;
    endScale = end;
}

void EaseScale::Start() {
    // Without this the object keeps its scene scale until a run begins.
    if (overrideScaleOnStart) GetTransform().SetLocalScale(startScale);
}

void EaseScale::StartingStraight() {
    // A straight run begins at startScale whatever the present scale is, so restarting one midway
    // jumps back.
    minScale = startScale;
    maxScale = endScale;
}

void EaseScale::StartingReverse() {
    // The reverse alpha falls from 1 to 0, so it eases from the present scale to the start.
    minScale = startScale;
    // Interrupted at 1.5 between 1 and 2, a reverse run shrinks from 1.5 to 1 without a jump to 2.
    maxScale = GetTransform().GetLocalScale();
}

void EaseScale::EasingUpdate(float alpha) {
    GetTransform().SetLocalScale(Mix(minScale, maxScale, alpha));
}

void EaseScale::Describe(Platform::Fields<EaseScale>& f) {
    f.Inherit<EasingExecutable>("EasingExecutable");
    f.Add("startScale", &EaseScale::startScale);
    f.Add("endScale", &EaseScale::endScale);
    f.Add("overrideScaleOnStart", &EaseScale::overrideScaleOnStart);
}

} // namespace Tovel::EasingUtils
