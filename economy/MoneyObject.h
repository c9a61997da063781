#pragma once

#include "economy/MoneyParticlesType.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/ParticleSystem.h"

#include <vector>

namespace Brakka {

// One dropped amount of money, shown by one of its coin particle systems (one per look).
class MoneyObject : public Platform::Component {
public:
    int Value() const { return _value; }
    void SetValue(int value) { _value = value; }
    // The selected coin system; null when the template has none for the selected look.
    Platform::ParticleSystem* Particles() const;

    // Shows the coins of this look at the money object itself.
    void SetParticlesType(MoneyParticlesType type);

    static void Describe(Platform::Fields<MoneyObject>& f) {
        f.Add("_value", &MoneyObject::_value).Add("_particles", &MoneyObject::_particles);
    }

    int _value = 0;
    std::vector<Platform::Ref<Platform::ParticleSystem>> _particles;

private:
    int _currentParticles = 0;
};

} // namespace Brakka
