#pragma once

#include "easing/Executable.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Routine.h"

namespace Tovel::EasingUtils {

// Breathes the local scale around the scale it was created with, on real time, until told to stop.
class PulseScale : public Executable {
public:
    float amplitude = 0.05f;
    float frequency = 15;
    float startDelay = 0; // real seconds between Execute(true) and the first swing

    void Awake() override;
    void Update() override;
    void Execute(bool straight) override;

    static void Describe(Platform::Fields<PulseScale>& f);

protected:
    Platform::Vector3 awakeScale{1, 1, 1};
    bool canPulse = false;
    double startTime = 0;

private:
    Platform::Routine DelayedStart();
};

} // namespace Tovel::EasingUtils
