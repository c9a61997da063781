#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/ParticleSystem.h"

#include <vector>

namespace Brakka {

// The win's confetti: plays every system; the scene wires it to the win.
class WinParticlesEmitter : public Platform::Component {
public:
    void Emit() {
        for (auto& system : _winParticles) {
            if (auto* s = system.Get()) s->Play();
        }
    }
    static void Describe(Platform::Fields<WinParticlesEmitter>& f) {
        f.Add("_winParticles", &WinParticlesEmitter::_winParticles);
        f.Method("Emit", &WinParticlesEmitter::Emit);
    }

    std::vector<Platform::Ref<Platform::ParticleSystem>> _winParticles;
};

} // namespace Brakka
