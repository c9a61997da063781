#pragma once

#include "combat/actions/PunchAction.h"
#include "combat/actions/StateBehaviours.h"
#include "combat/damage/AnimationDamage.h"
#include "combat/damage/DamageTriggerResizer.h"
#include "fighters/Unit.h"
#include "fighters/UnitAim.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/LoadContext.h"
#include "platform/core/WiredEvent.h"

#include <memory>
#include <vector>

namespace Brakka {

// The player's super punch: every landed hit charges it; once charged, DoSuperMove fires the
// super move, during which the player cannot be hurt and its hits reach the whole arena.
class SuperPunchHolder : public Platform::Component {
public:
    static constexpr const char* SuperMoveTriggered = "SuperMoveTriggered";
    static constexpr const char* MirroredSuperMove = "MirroredSuperMove";
    // A damage trigger this wide holds every fighter of the arena.
    static constexpr float ArenaWideRange = 99999;

    int TargetPunchesCount() const { return _punchConfig ? _punchConfig->PunchesCountToFill() : 0; }
    bool CanBeApplied() const { return _currentPunchesCount >= TargetPunchesCount(); }
    int CurrentPunchesCount() const { return _currentPunchesCount; }
    bool InSuperMove() const { return _activeSuperStates > 0; }

    void DoSuperMove();
    void AddPunch();
    void ClearCounts();
    void ForceSetConfig(std::shared_ptr<SuperPunchAction> config);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<SuperPunchHolder>& f);
    static void Validate(SuperPunchHolder& c, Platform::LoadContext& ctx);

    std::shared_ptr<SuperPunchAction> _punchConfig;
    Platform::Ref<Brakka::Unit> _unit;
    Platform::Ref<UnitAim> _aim;
    Platform::Ref<Platform::Animator> _unitAnimator;
    Platform::Ref<AnimationDamage> _animationDamageComponent;
    Platform::Ref<DamageTriggerResizer> _triggerResizer;
    int _currentPunchesCount = 0;
    float _baseRange = 0;
    bool _counterEnabled = true;
    std::vector<Platform::Ref<SuperMoveState>> _states;
    Platform::WiredEvent<int> OnPunchCountChanged;
    Platform::WiredEvent<> OnSuperMoveCharged;
    Platform::WiredEvent<> OnSuperMove;

private:
    void SuperMoveStarted();
    void SuperMoveEnded();
    void SetCanBeDamaged(bool canBeDamaged);
    void Unsubscribe();

    // Super-move states that have been entered and not yet left: a fade from one into another
    // (the mirrored variant) enters the second before the first exits.
    int _activeSuperStates = 0;
    Platform::Ref<AnimationDamage> _subscribedDamage;
};

} // namespace Brakka
