/*
 * Stores triangle geometry and generates the primitive shapes. A shape function fills a Builder
 * with vertices and then triangles, and CreatePrimitive moves both lists into a mesh through
 * SetData, which checks the indices, updates the bounds and raises the version. Spheres, capsules
 * and cylinder sides come from a profile swept around the y axis; boxes, planes and quads are laid
 * out directly. Primitive caches one shared mesh per type.
 */
#include "platform/render/Mesh.h"

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace Platform {

void Mesh::SetData(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices) {
    // Checked before anything is moved, so a bad index throws and leaves the old geometry, bounds
    // and version in place.
    for (std::uint32_t index : indices) {
        if (index >= vertices.size()) throw std::out_of_range("mesh index beyond its vertices");
    }
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    UpdateBounds();
    ++_version;
}

void Mesh::RecalculateNormals() {
    for (auto& v : _vertices)
        v.normal = Vector3(0);
    // The cross product's length is twice the triangle's area and is added unscaled, so large
    // triangles pull a shared vertex's normal harder than small ones.
    for (std::size_t i = 0; i + 2 < _indices.size(); i += 3) {
        auto& a = _vertices[_indices[i]];
        auto& b = _vertices[_indices[i + 1]];
        auto& c = _vertices[_indices[i + 2]];
        // Clockwise from outside in a left-handed world: this cross product points outward.
        const Vector3 n = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += n;
        b.normal += n;
        c.normal += n;
    }
    for (auto& v : _vertices) {
        const float length = glm::length(v.normal);
        // A vertex that no triangle uses, or whose triangle normals cancel out, has no direction
        // to normalise and gets +y instead of a division by zero.
        v.normal = length > 1e-8f ? v.normal / length : Vector3(0, 1, 0);
    }
    // Positions haven't moved, so the bounds still hold, but GPU copies must pick up the new
    // normals.
    ++_version;
}

void Mesh::UpdateBounds() {
    if (_vertices.empty()) {
        _boundsCenter = Vector3(0);
        _boundsRadius = 0;
        return;
    }
    Vector3 low = _vertices[0].position, high = low;
    for (const auto& v : _vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    _boundsCenter = (low + high) * 0.5f;
    _boundsRadius = 0;
    // Measures the farthest vertex instead of taking half the box's diagonal, which gives a
    // tighter sphere for round shapes: about 0.5 for the sphere primitive, where half the diagonal
    // would be about 0.87.
    for (const auto& v : _vertices) {
        _boundsRadius = std::max(_boundsRadius, glm::length(v.position - _boundsCenter));
    }
}

namespace {

constexpr float Pi = 3.14159265358979f;

// Collects geometry for one mesh. Vertices must be added before the triangles that name them,
// because Triangle reads their positions and normals.
struct Builder {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t Add(Vector3 position, Vector3 normal, Vector2 uv) {
        vertices.push_back({position, normal, uv});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    // Adds a triangle wound clockwise as seen from the side its normals point to; drops
    // degenerate ones (the poles of a sphere).
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3 pa = vertices[a].position, pb = vertices[b].position, pc = vertices[c].position;
        const Vector3 n = glm::cross(pb - pa, pc - pa);
        if (glm::length(n) < 1e-9f) return;
        const Vector3 outward = vertices[a].normal + vertices[b].normal + vertices[c].normal;
        // Swapping two corners reverses the winding, so callers may pass corners in either order
        // as long as the normals point outward.
        if (glm::dot(n, outward) < 0) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
};

// One point of the outline in the radius/y half-plane: its position, its outward normal and its v
// texture coordinate.
struct ProfilePoint {
    float radius, y, normalRadius, normalY, v;
};

// Sweeps a profile around the y axis.
void Revolve(Builder& builder, const std::vector<ProfilePoint>& profile, int segments) {
    const auto first = static_cast<std::uint32_t>(builder.vertices.size());
    for (const auto& p : profile) {
        // The last column repeats the position of the first, since the seam needs both u = 0 and u
        // = 1. With 24 segments a ring has 25 vertices.
        for (int j = 0; j <= segments; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(segments);
            const float angle = u * 2 * Pi;
            const float c = std::cos(angle), s = std::sin(angle);
            builder.Add({p.radius * c, p.y, p.radius * s},
                        glm::normalize(Vector3(p.normalRadius * c, p.normalY, p.normalRadius * s)), {u, p.v});
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        for (std::uint32_t j = 0; j < stride - 1; ++j) {
            // With a stride of 25 and first at 0, ring 2 and column 3 give a = 53 and b = 78, the
            // vertex straight across on the next ring.
            const std::uint32_t a = first + static_cast<std::uint32_t>(ring) * stride + j;
            const std::uint32_t b = a + stride;
            builder.Quad(a, a + 1, b + 1, b);
        }
    }
}

// A flat disc at height y facing up (+1) or down (-1).
void Cap(Builder& builder, float y, float facing, float radius, int segments) {
    // The disc has its own rim vertices because its normals point along y while those of the side
    // point outward; sharing them would smooth away the edge.
    const std::uint32_t centre = builder.Add({0, y, 0}, {0, facing, 0}, {0.5f, 0.5f});
    for (int j = 0; j <= segments; ++j) {
        const float angle = static_cast<float>(j) / static_cast<float>(segments) * 2 * Pi;
        builder.Add({radius * std::cos(angle), y, radius * std::sin(angle)}, {0, facing, 0},
                    {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
    }
    for (int j = 0; j < segments; ++j) {
        builder.Triangle(centre, centre + 1 + static_cast<std::uint32_t>(j),
                         centre + 2 + static_cast<std::uint32_t>(j));
    }
}

void Hemisphere(std::vector<ProfilePoint>& profile, float centreY, bool top, int rings, float radius,
                float vLow, float vHigh) {
    for (int i = 0; i <= rings; ++i) {
        // top: from the equator up to the pole; bottom: from the pole up to the equator.
        const float t = static_cast<float>(i) / static_cast<float>(rings);
        const float angle = top ? t * Pi / 2 : -Pi / 2 + t * Pi / 2;
        const float c = std::cos(angle), s = std::sin(angle);
        // On a circle the cosine and sine are also the unit normal, so they are stored unscaled
        // beside the scaled position.
        profile.push_back({radius * c, centreY + radius * s, c, s, vLow + (vHigh - vLow) * t});
    }
}

void BuildBox(Builder& b) {
    const std::array<Vector3, 6> normals{Vector3(1, 0, 0),  Vector3(-1, 0, 0), Vector3(0, 1, 0),
                                         Vector3(0, -1, 0), Vector3(0, 0, 1),  Vector3(0, 0, -1)};
    for (const Vector3& n : normals) {
        // Picks an axis that isn't parallel to the normal; otherwise the cross product below would
        // be zero and the face would collapse.
        const Vector3 u = std::abs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        const Vector3 w = glm::cross(n, u);
        const Vector3 centre = n * 0.5f;
        const std::uint32_t a = b.Add(centre - u * 0.5f - w * 0.5f, n, {0, 0});
        const std::uint32_t c1 = b.Add(centre + u * 0.5f - w * 0.5f, n, {1, 0});
        const std::uint32_t c2 = b.Add(centre + u * 0.5f + w * 0.5f, n, {1, 1});
        const std::uint32_t c3 = b.Add(centre - u * 0.5f + w * 0.5f, n, {0, 1});
        b.Quad(a, c1, c2, c3);
    }
}

void BuildPlane(Builder& b) {
    constexpr int cells = 10;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const float u = static_cast<float>(x) / cells, v = static_cast<float>(z) / cells;
            b.Add({(u - 0.5f) * 10, 0, (v - 0.5f) * 10}, {0, 1, 0}, {u, v});
        }
    }
    for (std::uint32_t z = 0; z < cells; ++z) {
        for (std::uint32_t x = 0; x < cells; ++x) {
            const std::uint32_t a = z * (cells + 1) + x;
            // Rows are 11 vertices apart, so the first cell uses 0, 1, 12 and 11. The plane has
            // 121 vertices and 200 triangles.
            b.Quad(a, a + 1, a + cells + 2, a + cells + 1);
        }
    }
}

void BuildQuad(Builder& b) {
    const Vector3 n(0, 0, -1);
    const std::uint32_t a = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
    const std::uint32_t c1 = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
    const std::uint32_t c2 = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
    const std::uint32_t c3 = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
    b.Quad(a, c1, c2, c3);
}

void BuildRevolved(Builder& b, PrimitiveType type) {
    constexpr int segments = 24;
    constexpr int rings = 8;
    std::vector<ProfilePoint> profile;
    if (type == PrimitiveType::Sphere) {
        Hemisphere(profile, 0, false, rings, 0.5f, 0, 0.5f);
        profile.pop_back(); // the equator is shared by both halves
        Hemisphere(profile, 0, true, rings, 0.5f, 0.5f, 1);
    } else if (type == PrimitiveType::Capsule) {
        // Both equators stay in the profile. Joining them forms the straight side from y = -0.5 to
        // 0.5, with v running from 0.25 to 0.75.
        Hemisphere(profile, -0.5f, false, rings, 0.5f, 0, 0.25f);
        Hemisphere(profile, 0.5f, true, rings, 0.5f, 0.75f, 1);
    } else {
        // The side needs just two rings, as it is straight; the caps are added after the sweep.
        profile.push_back({0.5f, -1, 1, 0, 0});
        profile.push_back({0.5f, 1, 1, 0, 1});
    }
    Revolve(b, profile, segments);
    if (type == PrimitiveType::Cylinder) {
        Cap(b, 1, 1, 0.5f, segments);
        Cap(b, -1, -1, 0.5f, segments);
    }
}

} // namespace

std::unique_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    Builder builder;
    switch (type) {
    case PrimitiveType::Box:
        BuildBox(builder);
        break;
    case PrimitiveType::Plane:
        BuildPlane(builder);
        break;
    case PrimitiveType::Quad:
        BuildQuad(builder);
        break;
    // Sphere, capsule and cylinder all end up here.
    default:
        BuildRevolved(builder, type);
        break;
    }
    auto mesh = std::make_unique<Mesh>(PrimitiveName(type));
    mesh->SetData(std::move(builder.vertices), std::move(builder.indices));
    return mesh;
}

const std::shared_ptr<Mesh>& Mesh::Primitive(PrimitiveType type) {
    // Indexed by the enum's value, so a new primitive type needs a larger array. Callers share the
    // mesh, and changing its geometry changes it for all of them.
    static std::array<std::shared_ptr<Mesh>, 6> cache;
    auto& slot = cache[static_cast<std::size_t>(type)];
    if (!slot) slot = CreatePrimitive(type);
    return slot;
}

// LoadNamed matches these names, so renaming one changes which content names resolve to a
// primitive.
const char* Mesh::PrimitiveName(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Box:
        return "Box";
    case PrimitiveType::Sphere:
        return "Sphere";
    case PrimitiveType::Capsule:
        return "Capsule";
    case PrimitiveType::Cylinder:
        return "Cylinder";
    case PrimitiveType::Plane:
        return "Plane";
    case PrimitiveType::Quad:
        return "Quad";
    }
    return "Box";
}

} // namespace Platform
