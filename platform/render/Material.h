#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"
#include "platform/core/Image.h"
#include "platform/core/MathTypes.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace Platform {

// Which program draws a material: the lit toon (ramp) shader, a flat unlit one, or the
// camera-facing particle shader.
enum class ShaderKind { Ramp, Unlit, Particle };

// How a material's pixels combine with what is already drawn. Blended ones draw after the
// opaque ones, farthest first.
enum class BlendMode { Opaque, Alpha, Additive };

// A colour, an optional texture and the program that draws them. Renderers that share a
// material (and a mesh) are drawn together in one call.
class Material : public Asset {
public:
    Material() = default;
    explicit Material(const std::string& name) { SetName(name); }
    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    // The picture drawn: one set from code (a render texture, say; not owned, so it must outlive
    // the material's use), else the texture asset.
    const Image* GetMainTexture() const {
        return _image ? _image : (_mainTexture ? &_mainTexture->GetImage() : nullptr);
    }
    void SetMainTexture(const Image* image) { _image = image; }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        _mainTexture = std::move(texture);
        _image = nullptr;
    }
    ShaderKind GetShader() const { return _shader; }
    void SetShader(ShaderKind shader) { _shader = shader; }
    BlendMode GetBlendMode() const { return _blendMode; }
    void SetBlendMode(BlendMode mode) { _blendMode = mode; }

    // Designer fields: _color, _mainTexture (a texture asset), _shader, _blendMode.
    static void Describe(Fields<Material>& f);

    // A copy with its own identity (what a renderer hands out when one object needs its own).
    std::unique_ptr<Material> Clone() const;
    // Makes an earlier copy (of this or another material) a copy of this one again, without
    // allocating when it was already this one's.
    void CopyInto(Material& copy) const;

    // The material renderers fall back to: white, ramp-lit.
    static Material& Default();
    // The material particles fall back to: white, unlit, alpha-blended.
    static Material& DefaultParticle();

private:
    Color _color{1, 1, 1, 1};
    std::shared_ptr<Texture> _mainTexture;
    const Image* _image = nullptr;
    ShaderKind _shader = ShaderKind::Ramp;
    BlendMode _blendMode = BlendMode::Opaque;
};

} // namespace Platform
