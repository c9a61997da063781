#pragma once

#include "easing/EasingExecutable.h"

namespace Tovel::EasingUtils {

// Shows its object just before a straight run of the easing beside it and hides it once a
// reverse run of that easing has finished.
class EnableObjectByEasing : public Platform::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    void Starting(EasingExecutable* easing, bool straight);
    void Finished(EasingExecutable* easing, bool straight);

    static void Describe(Platform::Fields<EnableObjectByEasing>&) {}

protected:
    Platform::Ref<EasingExecutable> easing;
};

} // namespace Tovel::EasingUtils
