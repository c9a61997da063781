#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"

#include <vector>

namespace Platform {

// A directional light shining along its object's forward axis. The renderer lights the scene
// with the first enabled one (the toon shading needs no more).
class Light : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float GetIntensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    Vector3 Direction() const;

    static const std::vector<Light*>& AllLights();
    static void Describe(Fields<Light>& f) {
        f.Add("_color", &Light::_color).Add("_intensity", &Light::_intensity);
    }

    ~Light() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color{1, 0.96f, 0.84f, 1};
    float _intensity = 1;
};

} // namespace Platform
