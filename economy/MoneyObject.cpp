#include "economy/MoneyObject.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace Brakka {

Platform::ParticleSystem* MoneyObject::Particles() const {
    if (_currentParticles < 0 || _currentParticles >= static_cast<int>(_particles.size())) return nullptr;
    return _particles[static_cast<std::size_t>(_currentParticles)].Get();
}

void MoneyObject::SetParticlesType(MoneyParticlesType type) {
    // The plain coins are the template's default look and stay as they are; only a special look
    // is switched off when another one replaces it.
    if (_currentParticles > 0) {
        if (auto* previous = Particles()) previous->GetGameObject().SetActive(false);
    }
    _currentParticles = static_cast<int>(type);
    if (auto* selected = Particles()) {
        selected->GetGameObject().SetActive(true);
        selected->GetTransform().SetLocalPosition({0, 0, 0});
    }
}

} // namespace Brakka
