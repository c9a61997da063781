/*
 * Moves a rectangle transform along the line from minPos to maxPos. StartingStraight or
 * StartingReverse must fix those two ends before EasingUpdate blends between them, so changing the
 * configured points during a run has no effect until the next one.
 */
#include "easing/ui/EaseAnchoredPosition.h"

#include "platform/core/GameObject.h"

namespace Tovel::EasingUtils {

void EaseAnchoredPosition::Setup(Platform::Vector3 startPos, Platform::Vector3 endPos) {
    startPosition = startPos;
    endPosition = endPos;
}

void EaseAnchoredPosition::Awake() {
    _rectTransform = GetComponent<Platform::RectTransform>();
}

void EaseAnchoredPosition::Start() {
    // When this is off, the element keeps its own position until the first easing update.
    if (overridePositionOnStart && _rectTransform) {
        _rectTransform->SetAnchoredPosition({startPosition.x, startPosition.y});
    }
}

void EaseAnchoredPosition::StartingStraight() {
    minPos = startPosition;
    maxPos = endPosition;
}

void EaseAnchoredPosition::StartingReverse() {
    minPos = startPosition;
    if (!_rectTransform) {
        maxPos = startPosition;
        return;
    }
    const Platform::Vector2 now = _rectTransform->GetAnchoredPosition();
    // Makes the present position the end at alpha 1. If a move from x 0 to 100 is turned back at
    // 40, alpha 1 gives 40 and 0.5 gives 20, with no jump towards 100.
    maxPos = {now.x, now.y, 0};
}

void EaseAnchoredPosition::EasingUpdate(float alpha) {
    if (!_rectTransform) return;
    const Platform::Vector3 p = minPos + (maxPos - minPos) * alpha;
    _rectTransform->SetAnchoredPosition({p.x, p.y});
}

void EaseAnchoredPosition::Describe(Platform::Fields<EaseAnchoredPosition>& f) {
    f.Inherit<EasingExecutable>("EasingExecutable");
    f.Add("startPosition", &EaseAnchoredPosition::startPosition);
    f.Add("endPosition", &EaseAnchoredPosition::endPosition);
    f.Add("overridePositionOnStart", &EaseAnchoredPosition::overridePositionOnStart);
}

} // namespace Tovel::EasingUtils
