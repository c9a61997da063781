/*
 * Simulates world-space particles on the CPU and lists the enabled systems. Each Update runs
 * Simulate, which ages, moves and collides the live particles, drops the dead ones and then, while
 * playing, lets Emission add new ones. Emission and Play both go through Emit, which holds the
 * count to the maximum. Cycle time, the fractional emission carry and the random generator persist
 * between steps, so the order of random draws decides where particles appear.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/ActiveList.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {
ActiveList<ParticleSystem>& Systems() {
    static ActiveList<ParticleSystem> list;
    return list;
}
constexpr float Gravity = -9.81f;
} // namespace

// A call while already playing leaves the cycle alone. After a stop, the cycle time and the carry
// restart at 0 but live particles stay, unless they were cleared.
void ParticleSystem::Play() {
    if (!_playing) {
        _time = 0;
        _emitCarry = 0;
        // Bursts at time zero fire as the cycle starts.
        for (const auto& burst : _bursts) {
            if (burst.time <= 0) Emit(burst.count);
        }
    }
    _playing = true;
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    // The limit is checked before each particle, so a large burst is cut short at the maximum, and
    // a zero or negative count emits nothing.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _maxParticles; ++i)
        EmitOne();
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t n = std::min(out.size(), _particles.size());
    std::copy_n(_particles.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    // A negative maximum becomes 0 before the cast, which would otherwise turn it into a huge
    // unsigned limit.
    const std::size_t n = std::min(particles.size(), static_cast<std::size_t>(std::max(_maxParticles, 0)));
    _particles.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
}

// Setting an index past the end fills the gap with empty entries, which Collide skips. A null
// plane empties its slot without shifting the others, so indices stay stable.
void ParticleSystem::SetCollisionPlane(int index, Transform* plane) {
    if (index < 0) return;
    if (static_cast<std::size_t>(index) >= _collisionPlanes.size()) {
        _collisionPlanes.resize(static_cast<std::size_t>(index) + 1);
    }
    _collisionPlanes[static_cast<std::size_t>(index)] = plane ? &plane->GetGameObject() : nullptr;
}

Transform* ParticleSystem::GetCollisionPlane(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _collisionPlanes.size()) return nullptr;
    GameObject* object = _collisionPlanes[static_cast<std::size_t>(index)].Get();
    return object ? &object->GetTransform() : nullptr;
}

const Material& ParticleSystem::DrawnMaterial() const {
    if (const Material* material = _material.get()) return *material;
    return Material::DefaultParticle();
}

// Both ends are possible: the generator's minimum maps to 0 and its maximum to 1.
float ParticleSystem::Random01() {
    return static_cast<float>(_random() - std::minstd_rand::min()) /
           static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
}

// Gives a factor from 1 - share to 1: a share of 0.25 gives 0.75 to 1, so spread only ever reduces
// the start value.
float ParticleSystem::Spread(float share) {
    // No draw for a system without spread, so older content keeps its particles where they were.
    return share > 0 ? 1 - Math::Clamp01(share) * Random01() : 1.0f;
}

// Runs from 0 at birth to 1 at the end: 2 seconds left of 5 gives 0.6. A particle without a
// lifetime counts as fully aged, which also avoids dividing by zero.
float ParticleSystem::AgeOf(const Particle& particle) const {
    if (particle.startLifetime <= 0) return 1;
    return Math::Clamp01(1 - particle.remainingLifetime / particle.startLifetime);
}

// The end size is a factor on the start size, not a size itself: start 2 and end 0.5 give 1.5 at
// half age.
float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.startSize * Math::Lerp(1.0f, _endSize, AgeOf(particle));
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float age = AgeOf(particle);
    const Color& c = particle.startColor;
    return Color{c.r * Math::Lerp(1.0f, _endColor.r, age), c.g * Math::Lerp(1.0f, _endColor.g, age),
                 c.b * Math::Lerp(1.0f, _endColor.b, age), c.a * Math::Lerp(1.0f, _endColor.a, age)};
}

void ParticleSystem::EmitOne() {
    const Transform& t = GetTransform();
    Vector3 localDirection(0, 0, 1);
    Vector3 localOffset(0, 0, 0);
    if (_shape == ParticleShape::Sphere) {
        // An even draw of height and angle spreads directions evenly over the sphere; drawing two
        // angles would crowd them at the poles.
        const float z = Random01() * 2 - 1, angle = Random01() * 6.2831853f;
        const float r = std::sqrt(std::max(0.0f, 1 - z * z));
        localDirection = Vector3(r * std::cos(angle), r * std::sin(angle), z);
        // The offset lies along the direction of flight, so particles start inside the radius and
        // move straight out from the centre.
        localOffset = localDirection * _shapeRadius * Random01();
    } else if (_shape == ParticleShape::Cone) {
        // The square root spreads particles evenly over the cone's cross-section instead of
        // bunching them at the axis. At 25 degrees the full spread is about 0.466, and a draw of
        // 0.25 gives half of it, 0.233.
        const float spread = std::tan(_shapeAngle * Math::Deg2Rad) * std::sqrt(Random01());
        const float angle = Random01() * 6.2831853f;
        localDirection = glm::normalize(Vector3(spread * std::cos(angle), spread * std::sin(angle), 1));
    }
    Particle p;
    p.position = t.GetPosition() + t.GetRotation() * localOffset;
    p.velocity = t.GetRotation() * localDirection * (_startSpeed * Spread(_startSpeedSpread));
    p.startSize = _startSize * Spread(_startSizeSpread);
    p.startLifetime = p.remainingLifetime = _startLifetime;
    p.startColor = _startColor;
    _particles.push_back(p);
}

void ParticleSystem::Emission(float dt) {
    const float previous = _time;
    _time += dt;
    for (const auto& burst : _bursts) {
        // The window excludes its start and includes its end, so a burst on the border of two
        // steps fires once. Bursts at time zero are left to Play and to the wrap below.
        if (burst.time > previous && burst.time <= _time) Emit(burst.count);
    }
    // The fraction is carried to the next step, so slow rates still emit: a rate of 10 with steps
    // of 0.25 gives 2.5, so 2 now with 0.5 kept, then 3.
    _emitCarry += _rateOverTime * dt;
    const int due = static_cast<int>(_emitCarry);
    _emitCarry -= static_cast<float>(due);
    Emit(due);
    if (_time >= _duration) {
        if (!_looping) {
            _playing = false;
            return;
        }
        // Keeps the overshoot so cycles don't drift: 5.1 in a 5 second cycle becomes 0.1, and
        // bursts up to 0.1 fire at once.
        _time -= _duration;
        for (const auto& burst : _bursts) {
            if (burst.time <= _time) Emit(burst.count);
        }
    }
}

void ParticleSystem::Collide(Particle& particle) const {
    for (const auto& planeObject : _collisionPlanes) {
        const GameObject* object = planeObject.Get();
        if (!object) continue;
        const Vector3 normal = object->GetTransform().Up();
        const float distance = glm::dot(particle.position - object->GetTransform().GetPosition(), normal);
        const float towards = glm::dot(particle.velocity, normal);
        // Only a particle behind the plane and still moving deeper bounces; one already on its way
        // out would be turned back in.
        if (distance >= 0 || towards >= 0) continue;
        particle.position -= normal * distance; // back onto the plane
        // Mirrors the velocity about the plane, then scales all of it: (3, -4, 0) on a level plane
        // with bounce 0.5 becomes (1.5, 2, 0).
        particle.velocity = (particle.velocity - 2 * towards * normal) * _bounce;
        // The loss is a share of the full lifetime, not of what is left. A particle that drops to
        // zero here is removed in the same step.
        particle.remainingLifetime -= particle.startLifetime * _lifetimeLoss;
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    const Vector3 gravity(0, Gravity * _gravityModifier, 0);
    // Exponential decay makes the loss independent of the step size: two half steps keep as much
    // as one whole step. A drag of 1 keeps about 0.37 after a second.
    const float kept = _drag > 0 ? std::exp(-_drag * dt) : 1.0f;
    for (auto& p : _particles) {
        p.remainingLifetime -= dt;
        p.velocity = p.velocity * kept + gravity * dt;
        p.position += p.velocity * dt;
        if (_collisionEnabled) Collide(p);
    }
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
    // Emission comes last, so dead particles have already made room under the maximum and new ones
    // keep their start position and full lifetime until the next step.
    if (_playing) Emission(dt);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& f) {
    f.Add("_duration", &ParticleSystem::_duration)
        .Add("_looping", &ParticleSystem::_looping)
        .Add("_playOnAwake", &ParticleSystem::_playOnAwake)
        .Add("_startLifetime", &ParticleSystem::_startLifetime)
        .Add("_startSpeed", &ParticleSystem::_startSpeed)
        .Add("_startSize", &ParticleSystem::_startSize)
        .Add("_startColor", &ParticleSystem::_startColor)
        .Add("_gravityModifier", &ParticleSystem::_gravityModifier)
        .Add("_maxParticles", &ParticleSystem::_maxParticles)
        .Add("_rateOverTime", &ParticleSystem::_rateOverTime)
        .Add("_bursts", &ParticleSystem::_bursts)
        .Add("_shape", &ParticleSystem::_shape)
        .Add("_shapeAngle", &ParticleSystem::_shapeAngle)
        .Add("_shapeRadius", &ParticleSystem::_shapeRadius)
        .Add("_startSpeedSpread", &ParticleSystem::_startSpeedSpread)
        .Add("_startSizeSpread", &ParticleSystem::_startSizeSpread)
        .Add("_drag", &ParticleSystem::_drag)
        .Add("_endSize", &ParticleSystem::_endSize)
        .Add("_endColor", &ParticleSystem::_endColor)
        .Add("_stretch", &ParticleSystem::_stretch)
        .Add("_collisionEnabled", &ParticleSystem::_collisionEnabled)
        .Add("_collisionPlanes", &ParticleSystem::_collisionPlanes)
        .Add("_bounce", &ParticleSystem::_bounce)
        .Add("_lifetimeLoss", &ParticleSystem::_lifetimeLoss)
        .Add("_material", &ParticleSystem::_material)
        .Method("Play", &ParticleSystem::Play)
        .Method("Clear", &ParticleSystem::Clear);
}

const std::vector<ParticleSystem*>& ParticleSystem::AllSystems() {
    return Systems().Items();
}

ParticleSystem::~ParticleSystem() {
    Systems().Remove(this);
}

void ParticleSystem::Awake() {
    // The seed depends on the instance ID alone, so the same ID gives the same sequence of draws.
    _random.seed(static_cast<std::uint_fast32_t>(GetInstanceID() * 2654435761u + 1));
    ReserveParticles();
}

void ParticleSystem::ReserveParticles() {
    // With the default maximum of 1000 this reserves 512; beyond that the list grows as needed.
    _particles.reserve(static_cast<std::size_t>(std::clamp(_maxParticles, 0, kReservedParticles)));
}

void ParticleSystem::OnEnable() {
    Systems().Add(this);
    // A pooled effect that is switched on again starts afresh, like a new one.
    if (_playOnAwake) {
        // OnDisable leaves the playing flag set, and Play does nothing while it is set, so Stop
        // has to come first.
        Stop(true);
        Play();
    }
}
void ParticleSystem::OnDisable() {
    Systems().Remove(this);
}
void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

} // namespace Platform
