#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Routine.h"
#include "platform/render/ParticleSystem.h"

#include <array>
#include <vector>

namespace Brakka {

// Flies the coins of credited money to the money icon, then gives the money objects back to
// their pool. Each money object's coin system carries five coins.
class MoneyParticlesMover : public Platform::Component {
public:
    static constexpr int PartsPerSystem = 5;

    // The first mover created in the scene.
    static MoneyParticlesMover* Instance();

    void AddParticles(Platform::ParticleSystem& particles);
    void EnableMover();
    void AddToRemoveQueue(Platform::ParticleSystem& particles);
    void CheckRemove();
    void CheckEnabled();

    bool IsMoving() const { return _enabled; }
    int FlyingCount() const { return static_cast<int>(_particlesToMove.size()); }
    int ArrivedCounts() const { return _arrivedCounts; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<MoneyParticlesMover>& f) {
        f.Add("_delayBeforeMove", &MoneyParticlesMover::_delayBeforeMove)
            .Add("_movingSpeed", &MoneyParticlesMover::_movingSpeed)
            .Add("_stoppingDistance", &MoneyParticlesMover::_stoppingDistance);
    }

    float _delayBeforeMove = 0;
    float _movingSpeed = 0;
    float _stoppingDistance = 0;

private:
    Platform::Routine EnableRoutine();
    void MoveSystem(Platform::ParticleSystem& particles);

    std::vector<Platform::Ref<Platform::ParticleSystem>> _particlesToMove;
    std::vector<Platform::Ref<Platform::ParticleSystem>> _removeQueue;
    bool _enabled = false;
    Platform::Vector3 _destination{0, 0, 0};
    Platform::Vector3 _target{0, 0, 0};
    // One buffer for every system and frame: flying coins allocate nothing.
    std::array<Platform::Particle, PartsPerSystem> _parts{};
    int _arrived = 0;
    float _deltaTime = 0;
    int _arrivedCounts = 0;
    Platform::RoutineHandle _enableRoutine;
};

} // namespace Brakka
