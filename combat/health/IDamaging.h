#pragma once

namespace Brakka::HealthSystems {

// Anything that deals damage: a fighter's animation-timed hits, a scripted stage.
class IDamaging {
public:
    virtual ~IDamaging() = default;
    // The damage this causer deals now; read at the moment a hit is applied.
    virtual float Damage() const = 0;
};

} // namespace Brakka::HealthSystems
