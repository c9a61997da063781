/*
 * Offers one shared access point to two effect objects and switches each on or off. Registration
 * happens in Awake and ends in OnDestroy, so callers of Instance must expect null outside that
 * time.
 */
#include "economy/UpgradeVfxController.h"

#include "platform/core/GameObject.h"

namespace Brakka {

namespace {
Platform::Ref<UpgradeVfxController>& Current() {
    static Platform::Ref<UpgradeVfxController> instance;
    return instance;
}
} // namespace

UpgradeVfxController* UpgradeVfxController::Instance() {
    return Current().Get();
}

void UpgradeVfxController::Describe(Platform::Fields<UpgradeVfxController>& f) {
    f.Add("_powerUpParticles", &UpgradeVfxController::_powerUpParticles)
        .Add("_healthUpParticles", &UpgradeVfxController::_healthUpParticles);
    f.Method("TogglePowerParticles", &UpgradeVfxController::TogglePowerParticles)
        .Method("ToggleHealthParticles", &UpgradeVfxController::ToggleHealthParticles);
}

void UpgradeVfxController::Awake() {
    // A later controller does not displace a living one.
    if (!Current()) Current() = this;
}

void UpgradeVfxController::OnDestroy() {
    // A duplicate that never registered must not clear the reference to the one in use.
    if (Current().Get() == this) Current() = nullptr;
}

void UpgradeVfxController::TogglePowerParticles(bool enabled) {
    if (_powerUpParticles) _powerUpParticles->SetActive(enabled);
}

void UpgradeVfxController::ToggleHealthParticles(bool enabled) {
    if (_healthUpParticles) _healthUpParticles->SetActive(enabled);
}

} // namespace Brakka
