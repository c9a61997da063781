#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <vector>

namespace Platform {

// Draws a mesh with a material at its object's transform.
class MeshRenderer : public Component {
public:
    Mesh* GetMesh() const { return _mesh.get(); }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    void SetPrimitive(PrimitiveType type) { _mesh = Mesh::Primitive(type); }

    // The material as shared with other renderers (changing it changes them all).
    const std::shared_ptr<Material>& GetSharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its material, made on first use, so changes stay local.
    Material& GetMaterial();
    // Makes the room for an own copy now (still drawing the shared material), so that a first
    // GetMaterial during play copies instead of allocating.
    void PrepareOwnMaterial();
    // What is drawn: the own copy if there is one, else the shared material, else the default.
    const Material& DrawnMaterial() const;

    static const std::vector<MeshRenderer*>& AllRenderers();
    // Designer fields: _mesh (a primitive's name or a mesh file), _material.
    static void Describe(Fields<MeshRenderer>& f);

    ~MeshRenderer() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _sharedMaterial;
    std::unique_ptr<Material> _ownMaterial;
    std::unique_ptr<Material> _spareMaterial; // an earlier own material, taken again when one is asked for
};

} // namespace Platform
