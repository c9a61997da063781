#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <vector>

namespace Platform {

// Draws a mesh with a material at its object's transform.
class MeshRenderer : public Component {
public:
    Mesh* GetMesh() const { return _mesh.Get(); }
    void SetMesh(Mesh* mesh) { _mesh = mesh; }
    void SetPrimitive(PrimitiveType type) { _mesh = &Mesh::Primitive(type); }

    // The material as shared with other renderers (changing it changes them all).
    Material* GetSharedMaterial() const { return _sharedMaterial.Get(); }
    void SetSharedMaterial(Material* material);
    // This renderer's own copy of its material, made on first use, so changes stay local.
    Material& GetMaterial();
    // What is drawn: the own copy if there is one, else the shared material, else the default.
    const Material& DrawnMaterial() const;

    static const std::vector<MeshRenderer*>& AllRenderers();

    ~MeshRenderer() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Mesh> _mesh;
    Ref<Material> _sharedMaterial;
    std::unique_ptr<Material> _ownMaterial;
};

} // namespace Platform
