/*
 * Turns mesh names and JSON into meshes. LoadNamed tries the primitives first, then looks for a
 * file and passes its JSON to Parse. Parse reads the number lists through Numbers, checks that
 * they agree with each other, and builds the mesh once everything has passed, so a bad file throws
 * without leaving a partly filled mesh.
 */
#include "platform/core/ContentError.h"
#include "platform/core/FiniteFloat.h"
#include "platform/core/Resources.h"
#include "platform/render/Mesh.h"

namespace Platform {

namespace {

std::vector<float> Numbers(const nlohmann::json& json, const char* field, const std::string& file,
                           bool required, std::size_t groupSize) {
    // This test must come before json[field], because looking up a missing key in const JSON is
    // undefined. An absent optional field returns an empty list, just as an empty one does.
    if (!json.contains(field)) {
        if (required) throw ContentError(file, "", field, "missing");
        return {};
    }
    const auto& list = json[field];
    if (!list.is_array()) throw ContentError(file, "", field, "expected a list of numbers");
    std::vector<float> out;
    out.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        float number = 0;
        if (!list[i].is_number() || !ToFiniteFloat(list[i].get<double>(), number)) {
            throw ContentError(file, "", std::string(field) + "[" + std::to_string(i) + "]",
                               "expected a finite number");
        }
        out.push_back(number);
    }
    // Seven numbers in groups of 3 leave a remainder of 1 and are refused.
    if (out.size() % groupSize != 0) {
        throw ContentError(file, "", field, "expected groups of " + std::to_string(groupSize) + " numbers");
    }
    return out;
}

} // namespace

std::shared_ptr<Mesh> Mesh::Parse(const nlohmann::json& json, const std::string& file) {
    if (!json.is_object()) throw ContentError(file, "", "", "a mesh file is one object");
    const auto positions = Numbers(json, "vertices", file, true, 3);
    const auto normals = Numbers(json, "normals", file, false, 3);
    const auto uvs = Numbers(json, "uv", file, false, 2);
    // May be zero: an empty vertex list passes if the triangle list is empty too.
    const std::size_t count = positions.size() / 3;
    if (!normals.empty() && normals.size() / 3 != count) {
        throw ContentError(file, "", "normals", "expected one normal per vertex");
    }
    if (!uvs.empty() && uvs.size() / 2 != count)
        throw ContentError(file, "", "uv", "expected one uv per vertex");
    if (!json.contains("triangles") || !json["triangles"].is_array()) {
        throw ContentError(file, "", "triangles", "expected a list of vertex numbers");
    }
    const auto& triangles = json["triangles"];
    if (triangles.size() % 3 != 0)
        throw ContentError(file, "", "triangles", "expected three vertices per triangle");
    std::vector<std::uint32_t> indices;
    indices.reserve(triangles.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const auto& t = triangles[i];
        // The integer test comes first because get would cut 1.5 down to 1 and accept it.
        if (!t.is_number_integer() || t.get<long long>() < 0 ||
            static_cast<std::size_t>(t.get<long long>()) >= count) {
            throw ContentError(file, "", "triangles[" + std::to_string(i) + "]",
                               "expected a vertex number below " + std::to_string(count));
        }
        indices.push_back(static_cast<std::uint32_t>(t.get<long long>()));
    }
    std::vector<MeshVertex> vertices(count);
    for (std::size_t i = 0; i < count; ++i) {
        vertices[i].position = {positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]};
        if (!normals.empty()) vertices[i].normal = {normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]};
        if (!uvs.empty()) vertices[i].uv = {uvs[i * 2], uvs[i * 2 + 1]};
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetData(std::move(vertices), std::move(indices));
    // Must follow SetData, as it works on the mesh's stored vertices and triangles. Until then the
    // vertices carry the default +y normal.
    if (normals.empty()) mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::LoadNamed(const std::string& name) {
    for (PrimitiveType type : {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule,
                               PrimitiveType::Cylinder, PrimitiveType::Plane, PrimitiveType::Quad}) {
        // A primitive's name wins over a file with the same name, and returns the shared instance;
        // a file is parsed anew on each call.
        if (name == PrimitiveName(type)) return Primitive(type);
    }
    auto file = Resources::FindFile("meshes", name, ".json");
    // An unknown name gives null, while a file that exists but has bad content throws from Parse.
    if (!file) return nullptr;
    auto mesh = Parse(Resources::ReadJson(*file), Resources::DisplayName(*file));
    mesh->SetName(name);
    return mesh;
}

} // namespace Platform
