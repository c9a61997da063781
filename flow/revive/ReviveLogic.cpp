/*
 * Revives the player in two stages that share the god mode flag. Revive protects the player, swaps
 * the ragdoll for the normal model and gives back combos and input at once; GodModeRoutine later
 * renews health and lifts the protection. References are checked one by one, so an empty one skips
 * its own step and the rest still run.
 */
#include "flow/revive/ReviveLogic.h"

#include "combat/combos/ComboManager.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "fighters/Unit.h"
#include "fighters/input/PlayerInputHandler.h"

#include "platform/core/Transform.h"

namespace Brakka {

Platform::Ref<ReviveLogic> ReviveLogic::_instance;

ReviveLogic* ReviveLogic::Instance() {
    return _instance.Get();
}

void ReviveLogic::Describe(Platform::Fields<ReviveLogic>& f) {
    f.Add("_ragdollObject", &ReviveLogic::_ragdollObject)
        .Add("_ragdollModel", &ReviveLogic::_ragdollModel)
        .Add("_ragdollParent", &ReviveLogic::_ragdollParent)
        .Add("_playerModelObject", &ReviveLogic::_playerModelObject)
        .Add("_playerUnit", &ReviveLogic::_playerUnit)
        .Add("_animator", &ReviveLogic::_animator)
        .Add("_playerInput", &ReviveLogic::_playerInput)
        .Add("_godModeTime", &ReviveLogic::_godModeTime)
        .Add("_maxRevivesCount", &ReviveLogic::_maxRevivesCount)
        .Add("OnRevive", &ReviveLogic::OnRevive);
    f.Method("Revive", &ReviveLogic::Revive);
}

void ReviveLogic::Awake() {
    // The instance of the previous play was destroyed with its scene.
    if (!_instance) _instance = this;
}

void ReviveLogic::Revive() {
    if (!CanRevive()) return;
    Unit* unit = _playerUnit.Get();
    HealthSystems::BrakkaHealthSystem* health = unit ? unit->HealthSystem() : nullptr;
    // Protection goes on before input returns, so the player is never controllable and vulnerable
    // in between.
    if (health) health->SetGod(true);
    PutRagdollBack();
    if (ComboManager* combos = unit ? unit->ComboManager() : nullptr) combos->SetEnabled(true);
    if (PlayerInputHandler* input = _playerInput.Get()) input->SetIsActive(true);
    StartRoutine(GodModeRoutine());
    // With the default maximum of 1, the first revive raises the count to 1 and the next call
    // stops at CanRevive().
    _revivesCount += 1;
    if (Platform::Animator* animator = _animator.Get()) animator->SetTrigger(c_TriggerName);
    OnRevive.Invoke();
}

void ReviveLogic::PutRagdollBack() {
    if (Platform::GameObject* ragdoll = _ragdollObject.Get()) {
        Platform::Transform* parent = _ragdollParent ? &_ragdollParent->GetTransform() : nullptr;
        ragdoll->GetTransform().SetParent(parent);
        // Zeroed after the parent is set, because a local position is measured from the parent;
        // without a parent this is the scene origin.
        ragdoll->GetTransform().SetLocalPosition({0, 0, 0});
    }
    if (Platform::GameObject* model = _ragdollModel.Get()) model->SetActive(false);
    if (Platform::GameObject* model = _playerModelObject.Get()) model->SetActive(true);
}

Platform::Routine ReviveLogic::GodModeRoutine() {
    co_await Platform::Wait::Seconds(_godModeTime);
    // Fetched again after the wait, since the unit may be gone by then.
    Unit* unit = _playerUnit.Get();
    if (!unit) co_return;
    unit->InitializeHealthSystem();
    // The health system is looked up after initialisation, so god mode is cleared on the one the
    // unit holds now, and only once health has been renewed.
    if (HealthSystems::BrakkaHealthSystem* health = unit->HealthSystem()) health->SetGod(false);
}

} // namespace Brakka
