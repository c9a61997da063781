/*
 * Moves a referenced particle system to a given point and plays it there; with no system set it
 * does nothing.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace Brakka {

// Plays a particle system at a point.
class EmitParticlesAtPosition : public Platform::Component {
public:
    void Emit(const Platform::Vector3& position) {
        Platform::ParticleSystem* particles = _particles.Get();
        if (!particles) return;
        // Moved before Play so that emission starts at the new point; the system is not moved back
        // afterwards.
        particles->GetTransform().SetPosition(position);
        particles->Play();
    }
    static void Describe(Platform::Fields<EmitParticlesAtPosition>& f) {
        f.Add("_particles", &EmitParticlesAtPosition::_particles);
    }

    Platform::Ref<Platform::ParticleSystem> _particles;
};

} // namespace Brakka
