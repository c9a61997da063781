/*
 * Lists a material's designer fields, copies materials and owns the two shared fallback materials.
 */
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
    CopyInto(*copy);
    return copy;
}

void Material::CopyInto(Material& copy) const {
    static const std::string suffix = " (Instance)";
    const std::string& name = copy.GetName();
    // Compares in place, so a copy already named "Steel (Instance)" for "Steel" (5 + 11
    // characters) builds no new string. The length test turns away "Steel2 (Instance)", which has
    // the same start and end.
    const bool named = name.size() == GetName().size() + suffix.size() && name.starts_with(GetName()) &&
                       name.ends_with(suffix);
    if (!named) copy.SetName(GetName() + suffix);
    copy._color = _color;
    copy._mainTexture = _mainTexture;
    copy._image = _image;
    copy._shader = _shader;
    copy._blendMode = _blendMode;
}

Material& Material::Default() {
    static Material material("Default");
    return material;
}

Material& Material::DefaultParticle() {
    static Material material("Default-Particle");
    // Runs once, on the first call, so later calls don't reset changes made to the shared
    // material.
    static const bool initialised = [] {
        material.SetShader(ShaderKind::Particle);
        material.SetBlendMode(BlendMode::Alpha);
        return true;
    }();
    (void)initialised;
    return material;
}

} // namespace Platform
