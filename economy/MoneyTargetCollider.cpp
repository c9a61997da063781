/*
 * Keeps one shared reference to the object that marks where coins land, and places that object
 * behind a screen icon. Awake registers the marker and waits for the animation's finished event,
 * and SetPosition then turns the icon's position into a world point. The static GetPosition reads
 * whichever object is registered at that moment.
 */
#include "economy/MoneyTargetCollider.h"

#include "easing/EasingExecutable.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace Brakka {

namespace {
Platform::Ref<Platform::GameObject>& Marker() {
    static Platform::Ref<Platform::GameObject> marker;
    return marker;
}
} // namespace

Platform::Vector3 MoneyTargetCollider::GetPosition() {
    Platform::GameObject* marker = Marker().Get();
    return marker ? marker->GetTransform().GetPosition() : Platform::Vector3(0, 0, 0);
}

void MoneyTargetCollider::Awake() {
    // The latest object to wake replaces an earlier marker, so OnDestroy clears the reference only
    // if it still points to its own object.
    Marker() = &GetGameObject();
    cam = Platform::Camera::Main();
    if (auto* executable = _executable.Get()) {
        executable->OnFinished.Subscribe(this,
                                         [this](Tovel::EasingUtils::EasingExecutable*) { SetPosition(); });
        _subscribed = executable;
    }
}

void MoneyTargetCollider::OnDestroy() {
    if (auto* executable = _subscribed.Get()) executable->OnFinished.Unsubscribe(this);
    if (Marker().Get() == &GetGameObject()) Marker() = nullptr;
}

void MoneyTargetCollider::SetPosition() {
    // Once is enough: the icon stays where its entrance left it.
    if (auto* executable = _subscribed.Get()) executable->OnFinished.Unsubscribe(this);
    _subscribed = nullptr;
    Platform::Camera* camera = cam ? cam.Get() : Platform::Camera::Main();
    Platform::RectTransform* icon = _moneyIconTransform.Get();
    if (!camera || !icon) return;
    const Platform::Vector3 iconPosition = icon->GetTransform().GetPosition();
    // An icon at x 900 with an offset of -20 gives screen x 880; the depth comes from the offset
    // alone.
    const Platform::Vector3 screen(iconPosition.x + _offset.x, iconPosition.y + _offset.y, _offset.z);
    GetTransform().SetPosition(camera->ScreenToWorldPoint(screen));
}

} // namespace Brakka
