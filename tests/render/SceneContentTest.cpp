/*
 * Loads whole scenes from the test content and checks that the fields in them reach the live
 * components, including links from one object to another. One test walks through a valid scene,
 * the other loads a scene with a bad mesh name and inspects the error. A load is complete when
 * LoadSceneNow returns, so objects are looked up straight away without stepping a frame.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "tests/render/RenderTest.h"

using namespace Platform;

namespace {

class SceneContentTest : public Testing::RenderTest {
protected:
    // The base fixture registers only the rendering types. The audio types must be known before
    // the scene loads, because its Speaker object carries an AudioSource.
    SceneContentTest() { RegisterAudioTypes(); }
};

TEST_F(SceneContentTest, ScenesWireRenderingComponentsFromTheirFields) {
    SceneManager::LoadSceneNow("Lit", LoadSceneMode::Single);
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetGameObject().GetName(), "Main Camera");
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 40);

    GameObject* fighter = GetWorld().Find("Fighter");
    ASSERT_NE(fighter, nullptr);
    auto* renderer = fighter->GetComponent<MeshRenderer>();
    // The same address means the field resolved to the shared built-in shape and not to a copy.
    EXPECT_EQ(renderer->GetMesh(), Mesh::Primitive(PrimitiveType::Capsule).get());
    ASSERT_NE(renderer->GetSharedMaterial(), nullptr);
    EXPECT_EQ(renderer->GetSharedMaterial()->GetBlendMode(), BlendMode::Additive);
    auto* blade = fighter->GetComponentInChildren<MeshRenderer>(false);
    ASSERT_NE(blade, nullptr);

    auto* coins = fighter->GetComponentsInChildren<ParticleSystem>().front();
    EXPECT_EQ(coins->ParticleCount(), 5); // burst at start, playing on awake
    // The scene refers to the floor as another object; equal addresses show that the link ended at
    // the live Floor transform.
    EXPECT_EQ(coins->GetCollisionPlane(0), &GetWorld().Find("Floor")->GetTransform());
    EXPECT_NEAR(GetWorld().Find("Sun")->GetComponent<Light>()->GetIntensity(), 1.2f, 1e-6f);
    EXPECT_FLOAT_EQ(GetWorld().Find("Speaker")->GetComponent<AudioSource>()->GetVolume(), 0.5f);

    // The fighter stands at the origin, in the middle of the arena camera's picture.
    const Vector3 screen = camera->WorldToScreenPoint({0, 1, 0});
    // Half of the 540 by 960 picture. The point is one unit above the origin, where the camera is
    // aimed.
    EXPECT_NEAR(screen.x, 270, 0.01f);
    EXPECT_NEAR(screen.y, 480, 0.01f);
}

TEST_F(SceneContentTest, AMissingMeshIsAContentErrorNamingTheField) {
    try {
        SceneManager::LoadSceneNow("BadMesh", LoadSceneMode::Single);
        // Reached only if the load returns normally, which would mean the missing mesh went
        // unnoticed.
        FAIL() << "a scene naming a missing mesh loaded";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.File(), "scenes/BadMesh.json");
        EXPECT_EQ(e.ObjectPath(), "Prop");
        // Looks for the name inside the field text, so the error may give a longer path to the
        // field.
        EXPECT_NE(std::string(e.Field()).find("_mesh"), std::string::npos) << e.Field();
        EXPECT_NE(std::string(e.what()).find("NoSuchMesh"), std::string::npos) << e.what();
    }
}

} // namespace
