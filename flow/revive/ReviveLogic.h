#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/WiredEvent.h"

namespace Brakka {

class Unit;
class PlayerInputHandler;

// Brings the player back from its ragdoll after a watched video: invulnerable for a while, then
// at full health. A limited number of times per play of a level.
class ReviveLogic : public Platform::Component {
public:
    static constexpr const char* c_TriggerName = "ReviveTriggered";
    static ReviveLogic* Instance();

    bool CanRevive() const { return _revivesCount < _maxRevivesCount; }
    int RevivesCount() const { return _revivesCount; }
    int MaxRevivesCount() const { return _maxRevivesCount; }
    void Revive();

    void Awake() override;

    static void Describe(Platform::Fields<ReviveLogic>& f);

    Platform::Ref<Platform::GameObject> _ragdollObject;
    Platform::Ref<Platform::GameObject> _ragdollModel;
    Platform::Ref<Platform::GameObject> _ragdollParent;
    Platform::Ref<Platform::GameObject> _playerModelObject;
    Platform::Ref<Unit> _playerUnit;
    Platform::Ref<Platform::Animator> _animator;
    Platform::Ref<PlayerInputHandler> _playerInput;
    float _godModeTime = 0;
    int _maxRevivesCount = 1;
    Platform::WiredEvent<> OnRevive;

private:
    Platform::Routine GodModeRoutine();
    void PutRagdollBack();

    static Platform::Ref<ReviveLogic> _instance;
    int _revivesCount = 0;
};

} // namespace Brakka
