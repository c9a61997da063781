#include "app/ScreenshotMoments.h"

#include "app/SceneQueries.h"
#include "combat/superpunch/SuperPunchButton.h"
#include "combat/superpunch/SuperPunchHolder.h"
#include "fighters/PlayerUnit.h"
#include "presentation/combo/ComboReadout.h"
#include "presentation/effects/HitImpact.h"
#include "presentation/slowmotion/SlowMotionCue.h"

namespace Brakka {

namespace {
constexpr const char* kSuperLit = "super-lit";
constexpr const char* kSuperMove = "super-move";
constexpr const char* kCombo = "combo";
constexpr const char* kImpact = "impact";
constexpr const char* kSlowMotion = "slow-motion";
// Three frames into the blow: the sparks have left the fist and stretch with their speed.
constexpr int kImpactFrames = 3;
// A chain long enough that the counter shows, past its first move.
constexpr int kComboHits = 3;
// The glow has grown into view by then, before a quick thumb has pressed it.
constexpr int kLitFrames = 6;
// Half-way through the blow, the burst fills the arena.
constexpr float kSuperMoveTime = 0.45f;
} // namespace

bool ScreenshotMoment::IsKnown(const std::string& name) {
    return name == kSuperLit || name == kSuperMove || name == kCombo || name == kImpact ||
           name == kSlowMotion;
}

std::string ScreenshotMoment::KnownNames() {
    return std::string(kSuperLit) + ", " + kSuperMove + ", " + kCombo + ", " + kImpact + ", " + kSlowMotion;
}

bool ScreenshotMoment::Reached() {
    if (_name == kSuperLit) return SuperPunchLit();
    if (_name == kSuperMove) return SuperMoveUnderway();
    if (_name == kCombo) return ComboShowing();
    if (_name == kImpact) return Held(EnemyStruck(), kImpactFrames);
    if (_name == kSlowMotion) return SlowMotionCued();
    return false;
}

bool ScreenshotMoment::SuperPunchLit() {
    bool lit = false;
    for (SuperPunchButton* button : FindAll<SuperPunchButton>())
        lit = lit || (button->GetGameObject().IsActiveInHierarchy() && button->IsLit());
    return Held(lit, kLitFrames);
}

bool ScreenshotMoment::Held(bool now, int frames) {
    _framesSeen = now ? _framesSeen + 1 : 0;
    return _framesSeen >= frames;
}

bool ScreenshotMoment::SlowMotionCued() const {
    // The game has slowed and its vignette has fully closed in.
    for (SlowMotionCue* cue : FindAll<SlowMotionCue>()) {
        if (cue->IsCued() && cue->Level() >= 1) return true;
    }
    return false;
}

bool ScreenshotMoment::SuperMoveUnderway() const {
    for (SuperPunchHolder* holder : FindAll<SuperPunchHolder>()) {
        const Platform::Animator* animator = holder->_unitAnimator.Get();
        if (!holder->InSuperMove() || !animator) continue;
        if (animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= kSuperMoveTime) return true;
    }
    return false;
}

bool ScreenshotMoment::ComboShowing() const {
    for (ComboReadout* readout : FindAll<ComboReadout>()) {
        if (readout->Hits() >= kComboHits && readout->Step() >= 1) return true;
    }
    return false;
}

bool ScreenshotMoment::EnemyStruck() const {
    // The frame a blow lands on an enemy: its flash and the sparks are brightest.
    for (HitImpact* impact : FindAll<HitImpact>()) {
        if (impact->GetGameObject().GetComponent<PlayerUnit>()) continue;
        if (impact->IsFlashing() && impact->IsHeld()) return true;
    }
    return false;
}

} // namespace Brakka
