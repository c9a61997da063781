/*
 * Finds the wheel section for an angle, and freezes or resumes the arrow's animator while tracking
 * its state in a flag.
 */
#include "economy/multiplier/MultiplierSections.h"

namespace Brakka {

const MultiplierSection* MultiplierSections::GetSectionByAngle(float angle) const {
    for (const SectionGroup& group : _sections) {
        for (const MultiplierSection& section : group.Sections()) {
            // Both borders are inclusive, so an angle shared by two neighbours goes to the one
            // listed first.
            if (section.Holds(angle)) return &section;
        }
    }
    return nullptr;
}

void MultiplierArrowHolder::Awake() {
    SetSpeed();
    _isEnabled = true;
}

void MultiplierArrowHolder::SetSpeed() {
    if (Platform::Animator* animator = _animator.Get()) animator->SetFloat(kSpeedParameter, _speed);
}

void MultiplierArrowHolder::Stop() {
    // This leaves the parameter written by SetSpeed untouched, so Play resumes without setting it
    // again.
    if (Platform::Animator* animator = _animator.Get()) animator->SetSpeed(0);
    _isEnabled = false;
}

void MultiplierArrowHolder::Play() {
    if (Platform::Animator* animator = _animator.Get()) animator->SetSpeed(1);
    _isEnabled = true;
}

void MultiplierArrowHolder::Switch() {
    if (_isEnabled)
        Stop();
    else
        Play();
}

} // namespace Brakka
