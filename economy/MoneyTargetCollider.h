#pragma once

#include "easing/EasingExecutable.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace Brakka {

// Marks the world point behind the interface's money icon, where flying coins land. It moves
// there once the icon's entrance animation has finished.
class MoneyTargetCollider : public Platform::Component {
public:
    // The marker's world position; the origin while there is no marker.
    static Platform::Vector3 GetPosition();

    void SetPosition();

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<MoneyTargetCollider>& f) {
        f.Add("_moneyIconTransform", &MoneyTargetCollider::_moneyIconTransform)
            .Add("_executable", &MoneyTargetCollider::_executable)
            .Add("_offset", &MoneyTargetCollider::_offset);
        f.Method("SetPosition", &MoneyTargetCollider::SetPosition);
    }

    Platform::Ref<Platform::RectTransform> _moneyIconTransform;
    Platform::Ref<Tovel::EasingUtils::EasingExecutable> _executable;
    // x and y in screen pixels added to the icon's position; z the depth in front of the camera.
    Platform::Vector3 _offset{0, 0, 0};

private:
    Platform::Ref<Platform::Camera> cam;
    Platform::Ref<Tovel::EasingUtils::EasingExecutable> _subscribed;
};

} // namespace Brakka
