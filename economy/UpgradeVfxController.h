#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Platform {
class GameObject;
}

namespace Brakka {

// The particle effects of the fighter's upgrade animation, switched by its states.
class UpgradeVfxController : public Platform::Component {
public:
    // The first one created, while it lives.
    static UpgradeVfxController* Instance();

    void TogglePowerParticles(bool enabled);
    void ToggleHealthParticles(bool enabled);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<UpgradeVfxController>& f);

    Platform::Ref<Platform::GameObject> _powerUpParticles;
    Platform::Ref<Platform::GameObject> _healthUpParticles;
};

} // namespace Brakka
