/*
 * Carries a death from the health system's event to the removal of the body. Start subscribes
 * Dead, which works out the force and the hit point at once and passes them by value to a routine.
 * The routine waits for the ragdoll's physics, then applies the push, switches off the combos and
 * schedules the destruction. The killer is read in Dead alone, so it may be gone by the time the
 * push lands.
 */
#include "fighters/death/UnitDeathHandler.h"

#include "combat/ContentChecks.h"
#include "combat/actions/PunchAction.h"
#include "combat/combos/ComboManager.h"
#include "combat/damage/AnimationDamage.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "fighters/MotionSolver.h"
#include "fighters/Unit.h"
#include "fighters/death/ObjectPhysicsSwitch.h"
#include "flow/BrakkaLevel.h"
#include "flow/LevelConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

#include <cmath>

namespace Brakka {

void UnitDeathHandler::Validate(UnitDeathHandler& c, Platform::LoadContext& ctx) {
    ContentChecks::RequireSet(ctx, "_unit", c._unit);
    ContentChecks::RequireSet(ctx, "_ragdoll", c._ragdoll);
    ContentChecks::RequireNotNegative(ctx, "_destroyDelay", c._destroyDelay);
}

using HealthSystems::BrakkaHealthSystem;
using HealthSystems::DamageArgs;

namespace {
// The falloff of the killing push around its point.
constexpr float kPushFalloffStart = 0.25f;
constexpr float kPushFalloffEnd = 0.5f;
// The fighter's object goes a little after its ragdoll.
constexpr float kOwnObjectExtraDelay = 0.5f;
} // namespace

void UnitDeathHandler::Describe(Platform::Fields<UnitDeathHandler>& f) {
    f.Add("_unit", &UnitDeathHandler::_unit)
        .Add("_ragdoll", &UnitDeathHandler::_ragdoll)
        .Add("_destroySelf", &UnitDeathHandler::_destroySelf)
        .Add("_destroyDelay", &UnitDeathHandler::_destroyDelay)
        .Add("_moveToTrashBin", &UnitDeathHandler::_moveToTrashBin);
}

void UnitDeathHandler::Start() {
    BrakkaHealthSystem* system = _unit ? _unit->HealthSystem() : nullptr;
    if (!system) return;
    system->OnDeath.Subscribe(this, [this](const DamageArgs& args) { Dead(args); });
    _subscribed = system;
}

void UnitDeathHandler::OnDestroy() {
    Unsubscribe();
}

void UnitDeathHandler::Unsubscribe() {
    if (BrakkaHealthSystem* system = _subscribed.Get()) system->OnDeath.Unsubscribe(this);
    // Cleared so that OnDestroy, coming after a death that already unsubscribed, finds nothing
    // left to do.
    _subscribed = nullptr;
}

Platform::Vector3 UnitDeathHandler::KnockBackForce(const Platform::Vector3& punchDirection, float punchForce,
                                                   float killerZ, float ownZ) {
    // The direction is normalised, so punchForce alone sets the strength, and a zero direction
    // gives no push instead of a division by zero. Direction (0, 0, 2) with force 10 gives (0, 0,
    // 10); with the killer at z 4 and the fighter at z 1, z becomes -10.
    const float length = glm::length(punchDirection);
    Platform::Vector3 force = length > 0 ? punchDirection / length * punchForce : Platform::Vector3(0, 0, 0);
    if (killerZ > ownZ) {
        force.x = -force.x;
        // Here z ends up negative whatever its sign was, while x is mirrored and y keeps its lift.
        force.z = -std::abs(force.z);
    }
    return force;
}

void UnitDeathHandler::Dead(const DamageArgs& args) {
    // A fighter that is kept (the player) may be revived and die again.
    if (_destroySelf) Unsubscribe();
    const auto* killer = dynamic_cast<const AnimationDamage*>(args.DamageCauser());
    const PunchAction* punch = killer ? killer->CurrentAction() : nullptr;
    // A death without a current punch behind it ends here: the routine is not started, so neither
    // the push nor the timed destruction happens.
    if (!punch) return;
    const Platform::Vector3 own = GetTransform().GetPosition();
    const Platform::Vector3 point = own + Platform::Vector3(0, 1, 0) * punch->PunchHeight();
    const Platform::Vector3 force = KnockBackForce(punch->PunchDirection(), punch->PunchForce(),
                                                   killer->GetTransform().GetPosition().z, own.z);
    StartRoutine(PushWhenRagdollIsOn(force, point));
}

Platform::Routine UnitDeathHandler::PushWhenRagdollIsOn(Platform::Vector3 force, Platform::Vector3 point) {
    // The reference is read anew at each check, so an unset ragdoll keeps the routine waiting
    // instead of failing.
    co_await Platform::Wait::Until([this] {
        RagdollAnimatedSwitch* ragdoll = _ragdoll.Get();
        return ragdoll && ragdoll->PhysicsRoot() && ragdoll->PhysicsRoot()->IsActiveSelf();
    });
    RagdollAnimatedSwitch* ragdoll = _ragdoll.Get();
    Platform::GameObject& ragdollObject = ragdoll->GetGameObject();
    if (_moveToTrashBin) {
        // Nothing below waits again, so the rest of the routine runs in one go although the
        // fighter is now inactive.
        GetGameObject().SetActive(false);
        const Brakka::Unit* unit = _unit.Get();
        const LevelConfig* config = unit ? unit->GetLevelConfig() : nullptr;
        const BrakkaLevel* level = config ? config->Level() : nullptr;
        Platform::Transform* bin = level ? level->TrashBin() : nullptr;
        // The ragdoll leaves the hidden fighter in any case; without a trash bin it goes to the
        // top of the scene.
        ragdollObject.GetTransform().SetParent(bin);
        if (bin) GetTransform().SetParent(bin);
    }
    ragdoll->AddForceAtPosition(force, point, kPushFalloffStart, kPushFalloffEnd,
                                Platform::ForceMode::Impulse);
    if (Brakka::ComboManager* combos = _unit ? _unit->ComboManager() : nullptr) combos->SetEnabled(false);
    if (_destroySelf) {
        Platform::World& world = GetGameObject().GetWorld();
        // The ragdoll may no longer be a child of the fighter, so each object needs its own
        // Destroy. With the default delay of 5 the ragdoll goes after 5 and the fighter after 5.5.
        world.Destroy(ragdollObject, _destroyDelay);
        world.Destroy(GetGameObject(), _destroyDelay + kOwnObjectExtraDelay);
    }
}

} // namespace Brakka
