#include "app/ScreenshotMoments.h"

#include "app/LessonScreens.h"
#include "app/SceneQueries.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "combat/superpunch/SuperPunchButton.h"
#include "combat/superpunch/SuperPunchHolder.h"
#include "combos/editor/IconDragManager.h"
#include "enemies/BossEntrance.h"
#include "enemies/BossPattern.h"
#include "enemies/EnemyAI.h"
#include "fighters/PlayerUnit.h"
#include "fighters/Unit.h"
#include "fighters/bounds/ScreenToWorldBounds.h"
#include "presentation/combo/ComboReadout.h"
#include "presentation/effects/HitImpact.h"
#include "presentation/slowmotion/SlowMotionCue.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace Brakka {

namespace {
constexpr const char* kSuperLit = "super-lit";
constexpr const char* kSuperMove = "super-move";
constexpr const char* kCombo = "combo";
constexpr const char* kImpact = "impact";
constexpr const char* kSlowMotion = "slow-motion";
// Three frames into the blow: the sparks have left the fist and stretch with their speed.
constexpr int kImpactFrames = 3;
constexpr const char* kBossEntrance = "boss-entrance";
constexpr const char* kCrowd = "crowd";
constexpr const char* kBossGuard = "boss-guard";
// The guard has been up a moment: the bot's blows are landing on it.
constexpr int kGuardFrames = 20;
// Half-way through the entrance: the camera has turned to the boss and the title shows.
constexpr int kEntranceFrames = 75;
// A crowd: this many enemies of as many kinds wholly on screen (this far inside its edges, in
// metres), every two fighters at least kCrowdGap apart.
constexpr int kCrowdEnemies = 3;
constexpr float kCrowdMargin = 0.4f;
constexpr float kCrowdGap = 0.8f;
// The lessons' screens, each by the name of its object.
struct Lesson {
    const char* moment;
    const char* screen;
};
constexpr Lesson kLessons[] = {{"basic-tutorial", LessonScreens::kBasic},
                               {"super-tutorial", LessonScreens::kSuperPunch},
                               {"shop-tutorial", LessonScreens::kUpgrade}};
// A screen that has just shown is laid out and drawn by then.
constexpr int kLessonFrames = 3;

const Lesson* LessonNamed(const std::string& name) {
    for (const Lesson& lesson : kLessons) {
        if (name == lesson.moment) return &lesson;
    }
    return nullptr;
}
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
           name == kSlowMotion || name == kBossEntrance || name == kCrowd || name == kBossGuard ||
           name == kEditorTutorial || LessonNamed(name);
}

std::string ScreenshotMoment::KnownNames() {
    std::string names = std::string(kSuperLit) + ", " + kSuperMove + ", " + kCombo + ", " + kImpact + ", " +
                        kSlowMotion + ", " + kBossEntrance + ", " + kCrowd + ", " + kBossGuard;
    for (const Lesson& lesson : kLessons)
        names += std::string(", ") + lesson.moment;
    return names + ", " + kEditorTutorial;
}

bool ScreenshotMoment::Reached() {
    if (_name == kSuperLit) return SuperPunchLit();
    if (_name == kSuperMove) return SuperMoveUnderway();
    if (_name == kCombo) return ComboShowing();
    if (_name == kImpact) return Held(EnemyStruck(), kImpactFrames);
    if (_name == kSlowMotion) return SlowMotionCued();
    if (_name == kBossEntrance) return BossEntering();
    if (_name == kCrowd) return CrowdOnScreen();
    if (_name == kBossGuard) return BossGuarding();
    if (const Lesson* lesson = LessonNamed(_name)) return LessonShowing(lesson->screen);
    if (_name == kEditorTutorial) return EditorTutorialDragShowing();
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

bool ScreenshotMoment::LessonShowing(const char* screen) {
    return Held(SceneQueries::Current().Find(screen) != nullptr, kLessonFrames);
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

bool ScreenshotMoment::BossEntering() {
    bool entering = false;
    for (BossEntrance* entrance : FindAll<BossEntrance>())
        entering = entering || entrance->IsEntering();
    return Held(entering, kEntranceFrames);
}

bool ScreenshotMoment::BossGuarding() {
    bool guarding = false;
    for (BossPattern* pattern : FindAll<BossPattern>())
        guarding = guarding || pattern->CurrentPhase() == BossPattern::Phase::Guarding;
    return Held(guarding, kGuardFrames);
}

namespace {
bool Alive(const Unit& unit) {
    const auto* health = unit.HealthSystem();
    return health && health->IsAlive();
}
} // namespace

bool ScreenshotMoment::CrowdOnScreen() const {
    const Platform::GameObject* left = ScreenToWorldBounds::LeftBound();
    const Platform::GameObject* right = ScreenToWorldBounds::RightBound();
    if (!left || !right) return false;
    const float low = left->GetTransform().GetPosition().z + kCrowdMargin;
    const float high = right->GetTransform().GetPosition().z - kCrowdMargin;
    std::vector<float> fighters;
    std::set<std::string> kinds;
    int enemies = 0;
    // Every fighter in its own colours: none in a hit's flash.
    for (HitImpact* impact : FindAll<HitImpact>())
        if (impact->IsFlashing()) return false;
    for (Unit* unit : FindAll<Unit>()) {
        if (!Alive(*unit)) continue;
        const float z = unit->GetTransform().GetPosition().z;
        if (z < low || z > high) continue;
        fighters.push_back(z);
        if (unit->GetGameObject().GetComponent<EnemyAI>()) {
            ++enemies;
            kinds.insert(unit->GetGameObject().GetName());
        }
    }
    if (enemies < kCrowdEnemies || static_cast<int>(kinds.size()) < kCrowdEnemies) return false;
    std::sort(fighters.begin(), fighters.end());
    for (std::size_t i = 1; i < fighters.size(); ++i)
        if (fighters[i] - fighters[i - 1] < kCrowdGap) return false;
    return true;
}

bool ScreenshotMoment::EditorTutorialDragShowing() {
    // The editor tutorial's step that hands over a combo icon to carry onto a slot.
    return Held(!FindAll<TutorialInventoryIconDragManager>().empty(), kTutorialFrames);
}

} // namespace Brakka
