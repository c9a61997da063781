/*
 * Checks that the marker takes the world position behind the icon when the icon's entrance reports
 * its end, and that it reacts to that event once. The test raises the event itself, so no
 * animation has to run.
 */
#include "economy/MoneyTargetCollider.h"
#include "easing/EasingExecutable.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

using Brakka::MoneyTargetCollider;

class MoneyTargetColliderTest : public Brakka::Testing::EnemyTest {};

TEST_F(MoneyTargetColliderTest, TheMarkerMovesBehindTheIconOnceItsEntranceHasFinished) {
    auto& cameraObject = CreateObject("Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({10, 1, 0});
    cameraObject.GetTransform().SetEulerAngles({0, 270, 0});
    auto* camera = cameraObject.AddComponent<Platform::Camera>();
    auto& iconObject = CreateObject("Icon");
    auto* icon = iconObject.AddComponent<Platform::RectTransform>();
    iconObject.GetTransform().SetPosition({300, 900, 0});
    auto* entrance = iconObject.AddComponent<Tovel::EasingUtils::EasingExecutable>();

    auto& markerObject = CreateObject("Marker");
    // The marker stays inactive until its references and offset are set, so that it wakes with
    // them in place.
    markerObject.SetActive(false);
    auto* marker = markerObject.AddComponent<MoneyTargetCollider>();
    marker->_moneyIconTransform = icon;
    marker->_executable = entrance;
    marker->_offset = {20, -40, 6};
    markerObject.SetActive(true);
    EXPECT_EQ(MoneyTargetCollider::GetPosition(), Platform::Vector3(0, 0, 0)); // not before the entrance

    entrance->OnFinished.Raise(entrance);
    // The icon at (300, 900) plus the offset (20, -40) gives the screen point (320, 860), and the
    // offset's 6 is the depth in front of the camera.
    const Platform::Vector3 expected = camera->ScreenToWorldPoint({320, 860, 6});
    EXPECT_EQ(MoneyTargetCollider::GetPosition(), expected);
    // Once only: later runs of the entrance leave the marker where it is.
    iconObject.GetTransform().SetPosition({0, 0, 0});
    entrance->OnFinished.Raise(entrance);
    EXPECT_EQ(MoneyTargetCollider::GetPosition(), expected);
    EXPECT_TRUE(entrance->OnFinished.IsEmpty());
}

} // namespace
