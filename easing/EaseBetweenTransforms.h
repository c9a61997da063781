#pragma once

#include "easing/EasingExecutable.h"
#include "platform/core/GameObject.h"

namespace Tovel::EasingUtils {

// Eases the world position between two scene transforms, read afresh every frame so that the
// ends may move during a run.
class EaseBetweenTransforms : public EasingExecutable {
public:
    Platform::Ref<Platform::GameObject> startPosition;
    Platform::Ref<Platform::GameObject> endPosition;

    void Setup(Platform::GameObject* startPos, Platform::GameObject* endPos);
    Platform::GameObject* StartPosition() const { return startPosition.Get(); }
    void StartPosition(Platform::GameObject* value) { startPosition = value; }
    Platform::GameObject* EndPosition() const { return endPosition.Get(); }
    void EndPosition(Platform::GameObject* value) { endPosition = value; }

    void EasingUpdate(float alpha) override;

    static void Describe(Platform::Fields<EaseBetweenTransforms>& f);
};

} // namespace Tovel::EasingUtils
