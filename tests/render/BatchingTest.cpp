/*
 * Builds small worlds of meshes, cameras and particles, turns each into a frame plan and checks
 * the plan instead of pixels. The fixture supplies one camera, a builder and an empty plan; a test
 * adds its objects first and then calls Build once, because the plan describes the world as it
 * stands at that call. Each entry in a pass covers a run of the plan's instance list, so per-copy
 * colours and matrices are read from that list. The last test needs no plan and follows which
 * material a renderer draws with.
 */
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "tests/render/RenderTest.h"

using namespace Platform;

namespace {

class BatchingTest : public Testing::RenderTest {
protected:
    BatchingTest() {
        // Unrotated, the camera looks along +z from z = -60, so a mesh near the origin is about 60
        // units in front of it.
        GameObject& cameraObject = CreateObject("Camera");
        cameraObject.GetTransform().SetPosition({0, 1, -60});
        camera = cameraObject.AddComponent<Camera>();
    }
    // The material is attached as the shared one, not copied, so meshes given the same pointer can
    // fall into one batch.
    MeshRenderer& Add(PrimitiveType type, const std::shared_ptr<Material>& material, Vector3 position) {
        GameObject& object = CreateObject("Mesh");
        object.GetTransform().SetPosition(position);
        auto* renderer = object.AddComponent<MeshRenderer>();
        renderer->SetPrimitive(type);
        renderer->SetSharedMaterial(material);
        return *renderer;
    }
    Camera* camera = nullptr;
    FrameBuilder builder;
    FramePlan plan;
};

TEST_F(BatchingTest, EqualMeshesShareOneCallWhateverTheirColour) {
    auto red = std::make_shared<Material>("Red");
    red->SetColor({1, 0, 0, 1});
    auto blue = std::make_shared<Material>("Blue");
    blue->SetColor({0, 0, 1, 1});
    const PrimitiveType kinds[] = {PrimitiveType::Capsule, PrimitiveType::Sphere, PrimitiveType::Box};
    // The two remainders cycle independently: each shape gets 100 copies and each colour 150. For
    // i = 47 that is a red Box at x = 7 - 10 = -3, z = 2. The grid stays within x -10 to 9 and z 0
    // to 14, so culling removes none of the 300.
    for (int i = 0; i < 300; ++i) {
        Add(kinds[i % 3], i % 2 ? red : blue,
            {static_cast<float>(i % 20) - 10, 0, static_cast<float>(i / 20)});
    }
    builder.Build(&GetWorld(), nullptr, plan);
    ASSERT_EQ(plan.passes.size(), 1u);
    // One entry per shape. Splitting by material as well would give six, since each shape occurs
    // in both colours.
    EXPECT_EQ(plan.passes[0].opaque.size(), 3u);
    EXPECT_EQ(plan.instances.size(), 300u);
    EXPECT_EQ(plan.DrawCalls(), 3);
    // Each copy keeps its own colour.
    int reds = 0;
    for (const auto& instance : plan.instances)
        reds += instance.color == Color{1, 0, 0, 1} ? 1 : 0;
    EXPECT_EQ(reds, 150);
}

TEST_F(BatchingTest, CullsWhatTheCameraCannotSeeAndSkipsHiddenOnes) {
    auto material = std::make_shared<Material>();
    Add(PrimitiveType::Box, material, {0, 0, 0});
    Add(PrimitiveType::Box, material, {0, 0, -70});  // behind the camera
    Add(PrimitiveType::Box, material, {60, 0, 0});   // off to the side
    Add(PrimitiveType::Box, material, {0, 0, 5000}); // beyond the far plane
    // This box and the next stand close to the visible one, so only the inactive state and the
    // layer can be what removes them.
    MeshRenderer& hidden = Add(PrimitiveType::Box, material, {1, 0, 0});
    hidden.GetGameObject().SetActive(false);
    MeshRenderer& otherLayer = Add(PrimitiveType::Box, material, {2, 0, 0});
    otherLayer.GetGameObject().SetLayer(5);
    // Clears bit 5 and leaves the other bits set, so layer 5 alone is hidden from this camera.
    camera->SetCullingMask(~(1u << 5));
    builder.Build(&GetWorld(), nullptr, plan);
    // Of six boxes only the one at the origin is left.
    EXPECT_EQ(plan.instances.size(), 1u);
}

TEST_F(BatchingTest, BlendedMeshesDrawAfterOpaqueOnesFarthestFirst) {
    auto glass = std::make_shared<Material>();
    glass->SetBlendMode(BlendMode::Alpha);
    auto solid = std::make_shared<Material>();
    // The glass spheres are added at z 0, 10 and 5, which is neither depth order, so the expected
    // 10, 5, 0 can only come from sorting.
    Add(PrimitiveType::Sphere, glass, {0, 0, 0});
    Add(PrimitiveType::Sphere, glass, {0, 0, 10});
    Add(PrimitiveType::Sphere, solid, {0, 0, 5});
    Add(PrimitiveType::Sphere, glass, {0, 0, 5});
    builder.Build(&GetWorld(), nullptr, plan);
    const CameraPass& pass = plan.passes[0];
    ASSERT_EQ(pass.opaque.size(), 1u);
    // Farthest first; no two are merged across a different depth order.
    ASSERT_EQ(pass.blended.size(), 1u);
    // All three share a mesh and a material and are neighbours once sorted, so they still fit in
    // one call.
    ASSERT_EQ(pass.blended[0].instanceCount, 3u);
    // Column 3 of the model matrix holds the translation. With the camera at z = -60 looking along
    // +z, a larger z means farther away.
    const auto z = [&](std::uint32_t i) {
        return plan.instances[pass.blended[0].firstInstance + i].model[3].z;
    };
    EXPECT_GT(z(0), z(1));
    EXPECT_GT(z(1), z(2));
}

TEST_F(BatchingTest, RenderTextureCamerasDrawFirstAndParticlesFaceTheCamera) {
    GameObject& second = CreateObject("Preview camera");
    auto* preview = second.AddComponent<Camera>();
    preview->SetTargetTexture(std::make_shared<RenderTexture>(64, 64));
    // By depth alone the main camera, at -10, would come before the preview at -5. The preview is
    // expected first only because it draws into a texture.
    preview->SetDepth(-5);
    camera->SetDepth(-10);
    GameObject& effect = CreateObject("Sparks");
    auto* sparks = effect.AddComponent<ParticleSystem>();
    // Clears whatever the system emitted by itself, so the three particles from Emit are the only
    // ones.
    sparks->Stop(true);
    sparks->Emit(3);
    builder.Build(&GetWorld(), nullptr, plan);
    ASSERT_EQ(plan.passes.size(), 2u);
    EXPECT_EQ(plan.passes[0].camera, preview);
    ASSERT_EQ(plan.passes[1].effects.size(), 1u);
    // Three quads of two triangles each: 3 * 6 = 18 indices.
    EXPECT_EQ(plan.passes[1].effects[0].indexCount, 18u);
    // The main camera looks along +z: each quad lies in a plane of constant z.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(plan.effectVertices[i].position.z, plan.effectVertices[0].position.z, 1e-5f);
    }
}

// A renderer's own material is kept after it goes back to a shared one and taken again later: it
// must then be a fresh copy of whatever material is shared now.
TEST_F(BatchingTest, OwnMaterialTakenAgainCopiesTheSharedMaterialOfNow) {
    auto red = std::make_shared<Material>("Red");
    red->SetColor({1, 0, 0, 1});
    auto glass = std::make_shared<Material>("Glass");
    glass->SetColor({0, 0, 1, 0.5f});
    glass->SetBlendMode(BlendMode::Alpha);
    MeshRenderer& renderer = Add(PrimitiveType::Box, red, {0, 0, 0});
    // GetMaterial gives the renderer its own copy and makes it the drawn one, so the flash must
    // not reach red.
    renderer.GetMaterial().SetColor({1, 1, 1, 1}); // a flash
    renderer.SetSharedMaterial(red);
    EXPECT_EQ(&renderer.DrawnMaterial(), red.get());
    EXPECT_EQ(red->GetColor(), (Color{1, 0, 0, 1}));
    renderer.SetSharedMaterial(glass);
    // Reusing the earlier copy as it was would show here as a name made from Red and the flash's
    // white colour.
    Material& own = renderer.GetMaterial();
    EXPECT_EQ(own.GetName(), "Glass (Instance)");
    EXPECT_EQ(own.GetColor(), (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(own.GetBlendMode(), BlendMode::Alpha);
    EXPECT_EQ(&renderer.DrawnMaterial(), &own);
    own.SetColor({0, 1, 0, 1});
    EXPECT_EQ(glass->GetColor(), (Color{0, 0, 1, 0.5f})) << "the shared material is never touched";
}

} // namespace
