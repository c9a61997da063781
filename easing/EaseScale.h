#pragma once

#include "easing/EasingExecutable.h"
#include "platform/core/MathTypes.h"

namespace Tovel::EasingUtils {

// Eases the local scale. A reverse run goes from wherever the scale is back to startScale.
class EaseScale : public EasingExecutable {
public:
    Platform::Vector3 startScale{1, 1, 1};
    Platform::Vector3 endScale{1, 1, 1};
    bool overrideScaleOnStart = true; // put the object at startScale when it first starts

    void Setup(Platform::Vector3 start, Platform::Vector3 end);

    void Start() override;
    void StartingStraight() override;
    void StartingReverse() override;
    void EasingUpdate(float alpha) override;

    static void Describe(Platform::Fields<EaseScale>& f);

protected:
    Platform::Vector3 minScale{1, 1, 1};
    Platform::Vector3 maxScale{1, 1, 1};
};

} // namespace Tovel::EasingUtils
