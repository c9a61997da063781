#include "platform/render/Material.h"

namespace Platform {

void Material::Describe(Fields<Material>& f) {
    f.Add("_color", &Material::_color)
        .Add("_mainTexture", &Material::_mainTexture)
        .Add("_shader", &Material::_shader)
        .Add("_blendMode", &Material::_blendMode);
}

std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>(GetName() + " (Instance)");
    copy->_color = _color;
    copy->_mainTexture = _mainTexture;
    copy->_image = _image;
    copy->_shader = _shader;
    copy->_blendMode = _blendMode;
    return copy;
}

Material& Material::Default() {
    static Material material("Default");
    return material;
}

Material& Material::DefaultParticle() {
    static Material material("Default-Particle");
    static const bool initialised = [] {
        material.SetShader(ShaderKind::Particle);
        material.SetBlendMode(BlendMode::Alpha);
        return true;
    }();
    (void)initialised;
    return material;
}

} // namespace Platform
