#pragma once

#include "platform/core/Image.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Object.h"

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
class Material : public Object {
public:
    Material() = default;
    explicit Material(std::string name) : _name(std::move(name)) {}

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    // The texture is not owned: it must outlive the material's use.
    const Image* GetMainTexture() const { return _mainTexture; }
    void SetMainTexture(const Image* texture) { _mainTexture = texture; }
    ShaderKind GetShader() const { return _shader; }
    void SetShader(ShaderKind shader) { _shader = shader; }
    BlendMode GetBlendMode() const { return _blendMode; }
    void SetBlendMode(BlendMode mode) { _blendMode = mode; }

    // A copy with its own identity (what a renderer hands out when one object needs its own).
    std::unique_ptr<Material> Clone() const;

    // The material renderers fall back to: white, ramp-lit.
    static Material& Default();
    // The material particles fall back to: white, unlit, alpha-blended.
    static Material& DefaultParticle();

private:
    std::string _name;
    Color _color{1, 1, 1, 1};
    const Image* _mainTexture = nullptr;
    ShaderKind _shader = ShaderKind::Ramp;
    BlendMode _blendMode = BlendMode::Opaque;
};

} // namespace Platform
