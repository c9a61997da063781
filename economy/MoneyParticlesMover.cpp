#include "economy/MoneyParticlesMover.h"

#include "economy/DroppedMoneyBuffer.h"
#include "economy/MoneyIconAnimationTrigger.h"
#include "economy/MoneyTargetCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace Brakka {

namespace {
Platform::Ref<MoneyParticlesMover>& First() {
    static Platform::Ref<MoneyParticlesMover> instance;
    return instance;
}

template <class T> bool Contains(const std::vector<Platform::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const auto& r) { return r.Get() == item; });
}
} // namespace

MoneyParticlesMover* MoneyParticlesMover::Instance() {
    return First().Get();
}

void MoneyParticlesMover::Awake() {
    if (!First()) First() = this;
}

void MoneyParticlesMover::OnDestroy() {
    if (First().Get() == this) First() = nullptr;
}

void MoneyParticlesMover::AddParticles(Platform::ParticleSystem& particles) {
    if (!Contains(_particlesToMove, &particles)) _particlesToMove.emplace_back(&particles);
    _arrivedCounts = static_cast<int>(_particlesToMove.size()) * PartsPerSystem;
    // Coins that join a flight already under way fly at once, so they stop falling at once too.
    if (_enabled) particles.SetGravityModifier(0);
    EnableMover();
}

void MoneyParticlesMover::EnableMover() {
    if (_enabled || !_enableRoutine.IsDone()) return;
    _enableRoutine = StartRoutine(EnableRoutine());
}

Platform::Routine MoneyParticlesMover::EnableRoutine() {
    // Real time: the coins wait the same whether or not the game is slowed down.
    co_await Platform::Wait::RealSeconds(_delayBeforeMove);
    for (const auto& particles : _particlesToMove) {
        if (particles) particles->SetGravityModifier(0);
    }
    _enableRoutine = {};
    _enabled = true;
}

void MoneyParticlesMover::AddToRemoveQueue(Platform::ParticleSystem& particles) {
    particles.GetGameObject().SetActive(false);
    if (!Contains(_removeQueue, &particles)) _removeQueue.emplace_back(&particles);
}

void MoneyParticlesMover::Update() {
    if (!_enabled) return;
    _deltaTime = Platform::Time::SmoothDeltaTime();
    _target = MoneyTargetCollider::GetPosition();
    for (std::size_t i = 0; i < _particlesToMove.size(); ++i) {
        Platform::ParticleSystem* particles = _particlesToMove[i].Get();
        if (particles && particles->GetGameObject().IsActiveInHierarchy()) MoveSystem(*particles);
    }
    CheckRemove();
    CheckEnabled();
}

void MoneyParticlesMover::MoveSystem(Platform::ParticleSystem& particles) {
    // A coin that has arrived is gone from the system by the next frame; it still counts as
    // arrived, so that a system whose coins land one by one finishes its flight too.
    const int live = particles.GetParticles(_parts);
    for (int i = std::max(live, 0); i < PartsPerSystem; ++i) {
        Platform::Particle& gone = _parts[static_cast<std::size_t>(i)];
        gone.position = _target;
        gone.remainingLifetime = 0;
    }
    _arrived = 0;
    for (Platform::Particle& part : _parts) {
        const float distance = glm::distance(_target, part.position);
        if (distance > _stoppingDistance) {
            _destination = glm::normalize(_target - part.position);
            // The flight alone moves a coin: whatever speed it had from its drop is dropped.
            part.velocity = {0, 0, 0};
            part.position += _destination * _movingSpeed * _deltaTime;
            if (part.startSize > 0) part.startSize -= 0.01f;
        } else {
            part.position = _target;
            part.remainingLifetime = 0;
            ++_arrived;
            --_arrivedCounts;
        }
    }
    // The icon pulses as the first coin of a system lands and again near its last.
    if ((_arrived == 1 || _arrived == PartsPerSystem - 1) && _arrivedCounts >= 1) {
        if (auto* trigger = MoneyIconAnimationTrigger::Instance()) trigger->OnAnimationTriggered.Invoke();
    }
    particles.SetParticles(_parts);
    if (_arrived >= PartsPerSystem - 1) AddToRemoveQueue(particles);
}

void MoneyParticlesMover::CheckRemove() {
    DroppedMoneyBuffer* buffer = DroppedMoneyBuffer::Instance();
    for (const auto& particles : _removeQueue) {
        if (!particles) continue;
        particles->SetGravityModifier(1);
        std::erase_if(_particlesToMove, [&](const auto& r) { return r.Get() == particles.Get(); });
        Platform::Transform* money = particles->GetTransform().GetParent();
        if (buffer && money) buffer->AddToBuffer(money->GetGameObject());
    }
    _removeQueue.clear();
    std::erase_if(_particlesToMove, [](const auto& r) { return !r; });
}

void MoneyParticlesMover::CheckEnabled() {
    _enabled = !_particlesToMove.empty();
}

} // namespace Brakka
