/*
 * Checks how a camera maps between world points, pixels and rays, and which camera counts as the
 * main one. Screen points hold pixels in x and y, counted from the bottom left, and the depth in
 * front of the camera in z. The picture size comes from the input's screen size unless the camera
 * has a target texture, so a test sets either one before it converts points.
 */
#include "platform/render/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "tests/render/RenderTest.h"

#include <gmock/gmock.h>

using namespace Platform;

namespace {

class CameraTest : public Testing::RenderTest {
protected:
    // Angles are in degrees and fov is the vertical field of view. The world owns the camera, so
    // the reference is good only until its object is destroyed.
    Camera& MakeCamera(Vector3 position, Vector3 euler, float fov = 60) {
        GameObject& object = CreateObject("Camera");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles(euler);
        auto* camera = object.AddComponent<Camera>();
        camera->SetFieldOfView(fov);
        return *camera;
    }
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct Pose {
    Vector3 position;
    Vector3 euler;
    float fov;
    Vector2 screen;
};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripInBothDirections) {
    // The poses mix portrait and landscape pictures, several fields of view and, in the last one,
    // a roll about the view axis.
    const Pose poses[] = {
        {{0, 0, 0}, {0, 0, 0}, 60, {540, 960}},
        {{8, 2, 0}, {10, 270, 0}, 40, {540, 960}}, // the arena camera: +x side looking toward -x
        {{-3, 5, 7}, {35, 120, 15}, 75, {1280, 720}},
    };
    const Vector3 screenPoints[] = {{0, 0, 1}, {270, 480, 10}, {539, 959, 3.5f}, {100, 800, 50}};
    for (const Pose& pose : poses) {
        // Must come before the conversions, which depend on the picture's width and height.
        Input::SetScreenSize(pose.screen);
        Camera& camera = MakeCamera(pose.position, pose.euler, pose.fov);
        for (const Vector3& screen : screenPoints) {
            const Vector3 world = camera.ScreenToWorldPoint(screen);
            ExpectNear(camera.WorldToScreenPoint(world), screen, 1e-2f);
            // The ray through the point passes through the world point at its distance.
            const Ray ray = camera.ScreenPointToRay(screen);
            // Off the picture's centre the distance along the ray is longer than the depth in
            // screen.z, so it is found by projecting onto the ray's direction.
            const float along = glm::dot(world - ray.origin, ray.direction);
            ExpectNear(ray.GetPoint(along), world, 1e-3f);
        }
        // Not every pose sees both points. The first camera, at the origin looking along +z, has
        // {0, 1, 0} at depth 0, which is skipped, and {1, -2, 3} at depth 3, which is checked.
        const Vector3 worldPoints[] = {{0, 1, 0}, {1, -2, 3}};
        for (const Vector3& world : worldPoints) {
            const Vector3 screen = camera.WorldToScreenPoint(world);
            if (screen.z <= 0) continue; // behind this camera
            ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-3f);
        }
    }
}

TEST_F(CameraTest, FollowsTheWorldConventions) {
    // Standing on +x and looking toward -x, world +z is screen right and +y screen up.
    Camera& camera = MakeCamera({10, 0, 0}, {0, 270, 0});
    const Vector3 centre = camera.WorldToScreenPoint({0, 0, 0});
    // The origin lies straight ahead, so it lands on half of 540 by 960 with its distance of 10 as
    // depth.
    ExpectNear(centre, {270, 480, 10}, 1e-3f);
    EXPECT_GT(camera.WorldToScreenPoint({0, 0, 2}).x, 270);
    EXPECT_GT(camera.WorldToScreenPoint({0, 2, 0}).y, 480);
    // The vertical field of view spans the picture's height: a point at the top edge.
    const float halfHeight = 10 * std::tan(30 * Math::Deg2Rad);
    EXPECT_NEAR(camera.WorldToScreenPoint({0, halfHeight, 0}).y, 960, 1e-2f);
    EXPECT_EQ(camera.PixelWidth(), 540);
    EXPECT_EQ(camera.PixelHeight(), 960);
}

TEST_F(CameraTest, TargetTextureSetsThePictureSize) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera.SetTargetTexture(std::make_shared<RenderTexture>(128, 64));
    EXPECT_EQ(camera.PixelWidth(), 128);
    EXPECT_EQ(camera.PixelHeight(), 64);
    // A point straight ahead lands in the middle of the 128 by 64 texture, not of the screen.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 5}), {64, 32, 5}, 1e-3f);
}

TEST_F(CameraTest, MainCameraPrefersTheTaggedOneAndForgetsDisabledOnes) {
    Camera& first = MakeCamera({0, 0, 0}, {0, 0, 0});
    Camera& tagged = MakeCamera({1, 0, 0}, {0, 0, 0});
    // With no tagged camera, the one created first is chosen.
    EXPECT_EQ(Camera::Main(), &first);
    tagged.GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &tagged);
    tagged.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &first);
    GetWorld().DestroyImmediate(first.GetGameObject());
    // The tagged camera still exists but is inactive, so it does not step in when the first is
    // destroyed.
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
