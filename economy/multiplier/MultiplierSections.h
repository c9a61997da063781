#pragma once

#include "economy/multiplier/MultiplierSection.h"

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <vector>

namespace Brakka {

// The wheel's sections, in groups; the first section whose borders hold an angle is the one.
class MultiplierSections : public Platform::Component {
public:
    const MultiplierSection* GetSectionByAngle(float angle) const;

    static void Describe(Platform::Fields<MultiplierSections>& f) {
        f.Add("_sections", &MultiplierSections::_sections);
    }

    std::vector<SectionGroup> _sections;
};

// The arrow that swings over the wheel: its animation does the swing, this starts and stops it.
class MultiplierArrowHolder : public Platform::Component {
public:
    static constexpr const char* kSpeedParameter = "AnimationSpeed";

    bool IsEnabled() const { return _isEnabled; }
    void Stop();
    void Play();
    void Switch();
    void SetSpeed();

    void Awake() override;

    static void Describe(Platform::Fields<MultiplierArrowHolder>& f) {
        f.Add("_speed", &MultiplierArrowHolder::_speed).Add("_animator", &MultiplierArrowHolder::_animator);
        f.Method("Stop", &MultiplierArrowHolder::Stop)
            .Method("Play", &MultiplierArrowHolder::Play)
            .Method("Switch", &MultiplierArrowHolder::Switch)
            .Method("SetSpeed", &MultiplierArrowHolder::SetSpeed);
    }

    float _speed = 1;
    Platform::Ref<Platform::Animator> _animator;

private:
    bool _isEnabled = false;
};

} // namespace Brakka
