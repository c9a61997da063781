/*
 * Turns a section's fill size and image rotation into the range of arrow angles that selects it.
 */
#include "economy/multiplier/MultiplierSection.h"

#include "platform/core/Transform.h"

namespace Brakka {

Platform::Vector2 MultiplierSection::BordersFor(const Platform::Vector3& e, float size) {
    const bool mirrored = Platform::Math::Approximately(e.y, 180.0f);
    const bool upright = Platform::Math::Approximately(e.z, 0.0f);
    const float span = 180.0f * size;
    if (mirrored) {
        // Mirrored sections extend upwards from c: z 270 with size 0.25 (a span of 45) gives -90
        // to -45.
        const float c = upright ? -180.0f : 360.0f - (e.z + 180.0f);
        return {c, c + span};
    }
    // Other sections extend downwards from c: z 330 with size 0.25 gives -75 to -30.
    const float c = upright ? 0.0f : e.z - 360.0f;
    return {c - span, c};
}

void MultiplierSection::SetSize(float size) {
    Platform::UiImage* image = _sectionImage.Get();
    if (!image) return;
    image->SetFillAmount(size);
    _borders = BordersFor(image->GetTransform().GetEulerAngles(), size);
}

void SectionGroup::SetSize(float size) {
    _sectionSize = size;
    for (MultiplierSection& section : _sections)
        section.SetSize(size);
}

} // namespace Brakka
