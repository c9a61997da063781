#pragma once

#include "easing/EasingExecutable.h"
#include "platform/core/MathTypes.h"
#include "platform/ui/RectTransform.h"

namespace Tovel::EasingUtils {

// Eases a UI element's anchored position (x and y of the two points). Does nothing on an object
// without a rectangle transform.
class EaseAnchoredPosition : public EasingExecutable {
public:
    Platform::Vector3 startPosition{0, 0, 0};
    Platform::Vector3 endPosition{0, 0, 0};
    bool overridePositionOnStart = true;

    void Setup(Platform::Vector3 startPos, Platform::Vector3 endPos);
    Platform::Vector3 StartPosition() const { return startPosition; }
    void StartPosition(Platform::Vector3 value) { startPosition = value; }
    Platform::Vector3 EndPosition() const { return endPosition; }
    void EndPosition(Platform::Vector3 value) { endPosition = value; }

    void Awake() override;
    void Start() override;
    void StartingStraight() override;
    void StartingReverse() override;
    void EasingUpdate(float alpha) override;

    static void Describe(Platform::Fields<EaseAnchoredPosition>& f);

protected:
    Platform::Vector3 minPos{0, 0, 0};
    Platform::Vector3 maxPos{0, 0, 0};

private:
    Platform::Ref<Platform::RectTransform> _rectTransform;
};

} // namespace Tovel::EasingUtils
