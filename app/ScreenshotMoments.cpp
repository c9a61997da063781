#include "app/ScreenshotMoments.h"

#include "app/SceneQueries.h"
#include "combat/superpunch/SuperPunchButton.h"
#include "combat/superpunch/SuperPunchHolder.h"
#include "combos/editor/IconDragManager.h"
#include "fighters/PlayerUnit.h"
#include "presentation/combo/ComboReadout.h"
#include "presentation/effects/HitImpact.h"

namespace Brakka {

namespace {
constexpr const char* kSuperLit = "super-lit";
constexpr const char* kSuperMove = "super-move";
constexpr const char* kCombo = "combo";
constexpr const char* kImpact = "impact";
constexpr const char* kEditorTutorial = "editor-tutorial";
// A chain long enough that the counter shows, past its first move.
constexpr int kComboHits = 3;
// The glow has grown into view by then, before a quick thumb has pressed it.
constexpr int kLitFrames = 6;
// Half-way through the blow, the burst fills the arena.
constexpr float kSuperMoveTime = 0.45f;
// The tutorial's hand has breathed once, before a quick player has picked the icon up.
constexpr int kTutorialFrames = 6;
} // namespace

bool ScreenshotMoment::IsKnown(const std::string& name) {
    return name == kSuperLit || name == kSuperMove || name == kCombo || name == kImpact ||
           name == kEditorTutorial;
}

std::string ScreenshotMoment::KnownNames() {
    return std::string(kSuperLit) + ", " + kSuperMove + ", " + kCombo + ", " + kImpact + ", " +
           kEditorTutorial;
}

bool ScreenshotMoment::Reached() {
    if (_name == kSuperLit) return SuperPunchLit();
    if (_name == kSuperMove) return SuperMoveUnderway();
    if (_name == kCombo) return ComboShowing();
    if (_name == kImpact) return EnemyStruck();
    if (_name == kEditorTutorial) return EditorTutorialDragShowing();
    return false;
}

bool ScreenshotMoment::SuperPunchLit() {
    bool lit = false;
    for (SuperPunchButton* button : FindAll<SuperPunchButton>())
        lit = lit || (button->GetGameObject().IsActiveInHierarchy() && button->IsLit());
    _framesSeen = lit ? _framesSeen + 1 : 0;
    return _framesSeen >= kLitFrames;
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

bool ScreenshotMoment::EditorTutorialDragShowing() {
    // The editor tutorial's step that hands over a combo icon to carry onto a slot.
    _framesSeen = FindAll<TutorialInventoryIconDragManager>().empty() ? 0 : _framesSeen + 1;
    return _framesSeen >= kTutorialFrames;
}

} // namespace Brakka
