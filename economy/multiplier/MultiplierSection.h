#pragma once

#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Object.h"
#include "platform/ui/UiImage.h"

#include <vector>

namespace Brakka {

// One coloured section of the multiplier wheel: its fill, its multiplier and the arrow angles
// (degrees, lower and upper bound) that select it.
struct MultiplierSection {
    Platform::UiImage* SectionImage() const { return _sectionImage.Get(); }
    int Multiplier() const { return _multiplier; }
    Platform::Vector2 Borders() const { return _borders; }
    bool Holds(float angle) const { return _borders.x <= angle && angle <= _borders.y; }

    // Designer time: fills the image to `size` of a half turn and derives the borders from the
    // image's world rotation. At run time only the stored borders are read.
    void SetSize(float size);
    static Platform::Vector2 BordersFor(const Platform::Vector3& eulerAngles, float size);

    static void Describe(Platform::Fields<MultiplierSection>& f) {
        f.Add("_sectionImage", &MultiplierSection::_sectionImage)
            .Add("_multiplier", &MultiplierSection::_multiplier)
            .Add("_borders", &MultiplierSection::_borders);
    }

    Platform::Ref<Platform::UiImage> _sectionImage;
    int _multiplier = 1;
    Platform::Vector2 _borders{0, 0};
};

// Sections of one size.
struct SectionGroup {
    float SectionSize() const { return _sectionSize; }
    std::vector<MultiplierSection>& Sections() { return _sections; }
    const std::vector<MultiplierSection>& Sections() const { return _sections; }
    void SetSize(float size);

    static void Describe(Platform::Fields<SectionGroup>& f) {
        f.Add("_sectionSize", &SectionGroup::_sectionSize).Add("_sections", &SectionGroup::_sections);
    }

    float _sectionSize = 0;
    std::vector<MultiplierSection> _sections;
};

} // namespace Brakka
