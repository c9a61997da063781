/*
 * Chooses the material a renderer draws with and keeps the list of enabled renderers. Setting a
 * shared material retires the own copy to the spare slot, and the next GetMaterial refills that
 * spare from the shared or default material. OnEnable adds to the list; OnDisable and the
 * destructor remove from it.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/ActiveList.h"

namespace Platform {

namespace {
ActiveList<MeshRenderer>& Renderers() {
    static ActiveList<MeshRenderer> list;
    return list;
}
} // namespace

void MeshRenderer::Describe(Fields<MeshRenderer>& f) {
    f.Add("_mesh", &MeshRenderer::_mesh).Add("_material", &MeshRenderer::_sharedMaterial);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _sharedMaterial = std::move(material);
    // Kept for the next GetMaterial: a flash on every hit takes its own material again and again.
    if (_ownMaterial) _spareMaterial = std::move(_ownMaterial);
}

Material& MeshRenderer::GetMaterial() {
    if (!_ownMaterial) {
        const Material& source = _sharedMaterial ? *_sharedMaterial : Material::Default();
        if (_spareMaterial) {
            // Overwrites the spare's old values, so changes made to an earlier own copy don't
            // carry over.
            source.CopyInto(*_spareMaterial);
            _ownMaterial = std::move(_spareMaterial);
        } else {
            _ownMaterial = source.Clone();
        }
    }
    return *_ownMaterial;
}

void MeshRenderer::PrepareOwnMaterial() {
    // At most one of the two copies exists at a time, so either one means the allocation is
    // already done.
    if (_ownMaterial || _spareMaterial) return;
    _spareMaterial = (_sharedMaterial ? *_sharedMaterial : Material::Default()).Clone();
}

const Material& MeshRenderer::DrawnMaterial() const {
    if (_ownMaterial) return *_ownMaterial;
    if (const Material* shared = _sharedMaterial.get()) return *shared;
    return Material::Default();
}

const std::vector<MeshRenderer*>& MeshRenderer::AllRenderers() {
    return Renderers().Items();
}
MeshRenderer::~MeshRenderer() {
    Renderers().Remove(this);
}
void MeshRenderer::OnEnable() {
    Renderers().Add(this);
}
void MeshRenderer::OnDisable() {
    Renderers().Remove(this);
}

} // namespace Platform
