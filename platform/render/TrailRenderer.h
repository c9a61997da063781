#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"
#include "platform/render/Material.h"

#include <deque>
#include <vector>

namespace Platform {

// A ribbon that follows its object: every frame it moves far enough, a point is added; points
// fade out after a time. Emitting can be switched off (the existing ribbon fades away) and on.
class TrailRenderer : public Component {
public:
    struct Point {
        Vector3 position;
        double time;
    };

    bool IsEmitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    // Seconds a point lives.
    float GetTime() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float GetStartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float GetEndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    Color GetStartColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    Color GetEndColor() const { return _endColor; }
    void SetEndColor(const Color& color) { _endColor = color; }
    float GetMinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    const Material& DrawnMaterial() const;

    void Clear() { _points.clear(); }
    int PositionCount() const { return static_cast<int>(_points.size()); }
    const std::deque<Point>& Points() const { return _points; }
    // Records the object's position at this time and drops points that are too old.
    void Advance(double now);

    static const std::vector<TrailRenderer*>& AllTrails();
    static void Describe(Fields<TrailRenderer>& f);

    ~TrailRenderer() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool _emitting = true;
    float _time = 0.5f;
    float _startWidth = 0.2f;
    float _endWidth = 0;
    Color _startColor{1, 1, 1, 1};
    Color _endColor{1, 1, 1, 0};
    float _minVertexDistance = 0.1f;
    std::shared_ptr<Material> _material;
    std::deque<Point> _points;
};

} // namespace Platform
