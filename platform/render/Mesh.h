#pragma once

#include "platform/core/Asset.h"
#include "platform/core/MathTypes.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Platform {

struct MeshVertex {
    Vector3 position{0, 0, 0};
    Vector3 normal{0, 1, 0};
    Vector2 uv{0, 0};
};

// The generated shapes, sized like the usual engine primitives: a unit box, a sphere of
// radius 0.5, a capsule and a cylinder 2 high with radius 0.5, a 10 x 10 plane facing +y and a
// unit quad facing -z.
enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Quad };

// Triangles with positions, normals and texture coordinates. Front faces wind clockwise when
// seen from outside, as in every left-handed engine; the renderer takes care of OpenGL's view.
class Mesh : public Asset {
public:
    Mesh() = default;
    explicit Mesh(const std::string& name) { SetName(name); }

    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    // Replaces the geometry; every index must name a vertex.
    void SetData(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);
    // Recomputes smooth normals from the triangles.
    void RecalculateNormals();

    // Bounding sphere in the mesh's own space, for culling.
    Vector3 BoundsCenter() const { return _boundsCenter; }
    float BoundsRadius() const { return _boundsRadius; }
    // Bumped whenever the geometry changes, so GPU copies know to refresh.
    std::uint64_t Version() const { return _version; }

    // The shared instance of a primitive.
    static const std::shared_ptr<Mesh>& Primitive(PrimitiveType type);
    static std::unique_ptr<Mesh> CreatePrimitive(PrimitiveType type);
    static const char* PrimitiveName(PrimitiveType type);

    // A mesh file: JSON {"vertices": [x, y, z, ...], "triangles": [i, ...], optional "normals"
    // [x, y, z, ...] and "uv" [u, v, ...]}, triangles wound clockwise from outside. Throws a
    // ContentError naming the file and the field that is wrong.
    static std::shared_ptr<Mesh> Parse(const nlohmann::json& json, const std::string& file);
    // The loader the resource store uses: a primitive's name ("Box", "Capsule"...) or a file
    // content/meshes/<name>.json.
    static std::shared_ptr<Mesh> LoadNamed(const std::string& name);

private:
    void UpdateBounds();

    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Vector3 _boundsCenter{0, 0, 0};
    float _boundsRadius = 0;
    std::uint64_t _version = 0;
};

} // namespace Platform
