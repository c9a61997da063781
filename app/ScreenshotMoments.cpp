#include "app/ScreenshotMoments.h"

#include "app/SceneQueries.h"
#include "combat/superpunch/SuperPunchButton.h"
#include "combat/superpunch/SuperPunchHolder.h"

namespace Brakka {

namespace {
constexpr const char* kSuperLit = "super-lit";
constexpr const char* kSuperMove = "super-move";
// The glow has grown into view by then, before a quick thumb has pressed it.
constexpr int kLitFrames = 6;
// Half-way through the blow, the burst fills the arena.
constexpr float kSuperMoveTime = 0.45f;
} // namespace

bool ScreenshotMoment::IsKnown(const std::string& name) {
    return name == kSuperLit || name == kSuperMove;
}

std::string ScreenshotMoment::KnownNames() {
    return std::string(kSuperLit) + ", " + kSuperMove;
}

bool ScreenshotMoment::Reached() {
    if (_name == kSuperLit) return SuperPunchLit();
    if (_name == kSuperMove) return SuperMoveUnderway();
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

} // namespace Brakka
