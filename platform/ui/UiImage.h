#pragma once

#include "platform/ui/Graphic.h"

#include <memory>
#include <vector>

namespace Platform {

class Sprite;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Fill origins by method: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1;
// Radial90 the corner BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3;
// Radial180 the edge Bottom 0, Left 1, Top 2, Right 3; Radial360 Bottom 0, Right 1, Top 2, Left 3.

// A sprite (or a plain rectangle without one) tinted by its colour. A filled image shows only
// the part given by its fill amount: a bar growing from one side, or a pie slice sweeping round
// a corner, an edge's middle or the centre.
class UiImage : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    ImageType GetType() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    int GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool GetFillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    float GetFillAmount() const { return _fillAmount; }
    // Kept within 0..1.
    void SetFillAmount(float amount);
    bool GetPreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }

    void Populate(UiMeshBuilder& builder) override;

    template <class F> static void Describe(F& f) {
        DescribeGraphic(f);
        f.Add("_sprite", &UiImage::_sprite);
        f.Add("_type", &UiImage::_type);
        f.Add("_fillMethod", &UiImage::_fillMethod);
        f.Add("_fillOrigin", &UiImage::_fillOrigin);
        f.Add("_fillClockwise", &UiImage::_fillClockwise);
        f.Add("_fillAmount", &UiImage::_fillAmount);
        f.Add("_preserveAspect", &UiImage::_preserveAspect);
        f.Method("SetFillAmount", &UiImage::SetFillAmount);
    }

protected:
    Rect DrawRect() const;

    std::shared_ptr<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1;
    bool _preserveAspect = false;
};

// The filled part of a unit square as a triangle fan (first point first), for radial fills.
std::vector<Vector2> RadialFillFan(FillMethod method, int origin, bool clockwise, float amount);

} // namespace Platform
