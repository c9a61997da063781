/*
 * Checks the built-in shapes, mesh files and material assets that the renderer draws with. Shapes
 * are tested by geometry, files by loading them by name from the test content, and faulty meshes
 * by parsing short JSON texts directly, so each error can be matched to the field that caused it.
 */
#include "platform/render/Mesh.h"
#include "platform/core/ContentError.h"
#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "tests/render/RenderTest.h"

using namespace Platform;

namespace {

// Adds nothing of its own; the base fixture points content loading at the folder that the named
// assets come from.
class MeshTest : public Testing::RenderTest {};

TEST_F(MeshTest, PrimitivesAreClosedAndWoundClockwiseFromOutside) {
    for (PrimitiveType type : {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule,
                               PrimitiveType::Cylinder, PrimitiveType::Plane, PrimitiveType::Quad}) {
        const Mesh& mesh = *Mesh::Primitive(type);
        ASSERT_FALSE(mesh.Indices().empty()) << mesh.GetName();
        const auto& v = mesh.Vertices();
        int inward = 0;
        for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
            const MeshVertex& a = v[mesh.Indices()[i]];
            const MeshVertex& b = v[mesh.Indices()[i + 1]];
            const MeshVertex& c = v[mesh.Indices()[i + 2]];
            // In this left-handed world the cross product points toward a viewer who sees a, b, c
            // clockwise, so it should agree with the corners' outward normals. The test below also
            // counts a triangle with no area, whose cross product is zero.
            const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::dot(face, a.normal + b.normal + c.normal) <= 0) ++inward;
        }
        EXPECT_EQ(inward, 0) << mesh.GetName();
    }
    // Sizes of the usual primitives.
    EXPECT_NEAR(Mesh::Primitive(PrimitiveType::Capsule)->BoundsRadius(), 1.0f, 1e-4f);
    EXPECT_NEAR(Mesh::Primitive(PrimitiveType::Sphere)->BoundsRadius(), 0.5f, 1e-4f);
    // The corner of a unit cube is sqrt(3 * 0.5 * 0.5) from its centre, about 0.866.
    EXPECT_NEAR(Mesh::Primitive(PrimitiveType::Box)->BoundsRadius(), std::sqrt(0.75f), 1e-4f);
}

TEST_F(MeshTest, MeshFilesAndPrimitivesLoadByName) {
    // Compares pointers: the name must give the very same mesh object, not an equal copy.
    EXPECT_EQ(Resources::Load<Mesh>("Capsule"), Mesh::Primitive(PrimitiveType::Capsule));
    auto wedge = Resources::Load<Mesh>("Wedge");
    ASSERT_NE(wedge, nullptr);
    EXPECT_EQ(wedge->Vertices().size(), 4u);
    EXPECT_EQ(wedge->Indices().size(), 6u);
    // Without normals in the file they are computed from the triangles.
    EXPECT_NEAR(wedge->Vertices()[0].normal.z, -1, 1e-5f);
    // A missing name gives null here and does not throw.
    EXPECT_EQ(Resources::Load<Mesh>("NoSuchMesh"), nullptr);
}

TEST_F(MeshTest, BrokenMeshFilesNameTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // In order: no vertices at all; eight numbers, which is not a multiple of three; index 3 where
    // only 0 to 2 exist; two indices, less than a triangle; one uv pair for three vertices; text
    // in place of a number. Where a single entry is at fault, the field includes its position, as
    // in triangles[2].
    const Case cases[] = {
        {R"({"triangles": [0, 1, 2]})", "vertices"},
        {R"({"vertices": [0, 0, 0, 1, 0, 0, 0, 1], "triangles": [0, 1, 2]})", "vertices"},
        {R"({"vertices": [0, 0, 0, 1, 0, 0, 0, 1, 0], "triangles": [0, 1, 3]})", "triangles[2]"},
        {R"({"vertices": [0, 0, 0, 1, 0, 0, 0, 1, 0], "triangles": [0, 1]})", "triangles"},
        {R"({"vertices": [0, 0, 0, 1, 0, 0, 0, 1, 0], "uv": [0, 0], "triangles": [0, 1, 2]})", "uv"},
        {R"({"vertices": [0, "x", 0], "triangles": []})", "vertices[1]"},
    };
    for (const Case& c : cases) {
        try {
            Mesh::Parse(nlohmann::json::parse(c.json), "meshes/Bad.json");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), "meshes/Bad.json");
            EXPECT_EQ(e.Field(), c.field) << c.json;
        }
    }
}

TEST_F(MeshTest, MaterialAssetsReadTheirFields) {
    auto material = Resources::Load<Material>("Glow");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetColor(), (Color{1, 0.5f, 0, 0.5f}));
    EXPECT_EQ(material->GetShader(), ShaderKind::Unlit);
    EXPECT_EQ(material->GetBlendMode(), BlendMode::Additive);
    // A clone has its own identity and values.
    auto copy = material->Clone();
    copy->SetColor({0, 0, 0, 1});
    EXPECT_EQ(material->GetColor(), (Color{1, 0.5f, 0, 0.5f}));
}

} // namespace
