#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"
#include "platform/render/Material.h"

#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace Platform {

class GameObject;
class Transform;

// One live particle, in world space.
struct Particle {
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    float startSize = 1;
    float remainingLifetime = 0;
    float startLifetime = 0;
    Color startColor{1, 1, 1, 1};
};

// A number of particles emitted at once, this many seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    static void Describe(Fields<ParticleBurst>& f) {
        f.Add("time", &ParticleBurst::time).Add("count", &ParticleBurst::count);
    }
};

// Where new particles start: at the system's position, or on a sphere, or in a cone opening along
// the system's forward axis.
enum class ParticleShape { Point, Sphere, Cone };

// Emits particles, moves them under gravity (scaled by the gravity modifier), bounces them off
// collision planes and draws them as camera-facing quads with its material. Particles live in
// world space, so moving the system leaves emitted particles where they are.
class ParticleSystem : public Component {
public:
    // Starts (or resumes) emitting; a new cycle starts at time 0 with its bursts.
    void Play();
    // Stops emitting; with clear, the live particles go too.
    void Stop(bool clear = false);
    void Clear();
    // Emits count particles now, whether playing or not.
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    // Playing, or particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }

    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Room for the whole maximum (up to kReservedParticles), so that emitting never grows the list
    // during play; done on Awake, and by an owner that shows a hidden system only mid-fight.
    void ReserveParticles();
    // Copies up to out.size() live particles into out; returns how many were copied.
    int GetParticles(std::span<Particle> out) const;
    // Replaces the live particles with these; the count becomes particles.size() (capped at
    // the maximum).
    void SetParticles(std::span<const Particle> particles);

    float GetDuration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool GetLooping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    bool GetPlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    float GetStartLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds; }
    float GetStartSpeed() const { return _startSpeed; }
    void SetStartSpeed(float speed) { _startSpeed = speed; }
    float GetStartSize() const { return _startSize; }
    void SetStartSize(float size) { _startSize = size; }
    Color GetStartColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    float GetGravityModifier() const { return _gravityModifier; }
    void SetGravityModifier(float modifier) { _gravityModifier = modifier; }
    int GetMaxParticles() const { return _maxParticles; }
    void SetMaxParticles(int count) { _maxParticles = count; }
    float GetRateOverTime() const { return _rateOverTime; }
    void SetRateOverTime(float perSecond) { _rateOverTime = perSecond; }
    const std::vector<ParticleBurst>& GetBursts() const { return _bursts; }
    void SetBursts(std::vector<ParticleBurst> bursts) { _bursts = std::move(bursts); }
    ParticleShape GetShape() const { return _shape; }
    void SetShape(ParticleShape shape) { _shape = shape; }
    float GetShapeAngle() const { return _shapeAngle; }
    void SetShapeAngle(float degrees) { _shapeAngle = degrees; }
    float GetShapeRadius() const { return _shapeRadius; }
    void SetShapeRadius(float radius) { _shapeRadius = radius; }

    // How each particle's look and motion change over its life: a share of the start speed and
    // size drawn away at random (0 = all alike), the share of speed lost per second (air drag),
    // the size and colour tint reached at the end of life (blended from 1 and white), and how far
    // a particle is drawn stretched back along its motion (seconds of its velocity; 0 = a square).
    float GetStartSpeedSpread() const { return _startSpeedSpread; }
    void SetStartSpeedSpread(float share) { _startSpeedSpread = share; }
    float GetStartSizeSpread() const { return _startSizeSpread; }
    void SetStartSizeSpread(float share) { _startSizeSpread = share; }
    float GetDrag() const { return _drag; }
    void SetDrag(float perSecond) { _drag = perSecond; }
    float GetEndSize() const { return _endSize; }
    void SetEndSize(float scale) { _endSize = scale; }
    Color GetEndColor() const { return _endColor; }
    void SetEndColor(const Color& tint) { _endColor = tint; }
    float GetStretch() const { return _stretch; }
    void SetStretch(float seconds) { _stretch = seconds; }
    // The drawn size and colour of a live particle at its age.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    // Collision with planes: each plane passes through its transform's position, facing its up axis.
    bool GetCollisionEnabled() const { return _collisionEnabled; }
    void SetCollisionEnabled(bool enabled) { _collisionEnabled = enabled; }
    void SetCollisionPlane(int index, Transform* plane);
    Transform* GetCollisionPlane(int index) const;
    int CollisionPlaneCount() const { return static_cast<int>(_collisionPlanes.size()); }
    // Share of the speed kept on a bounce (1 = elastic); share of the lifetime lost on a bounce.
    float GetBounce() const { return _bounce; }
    void SetBounce(float bounce) { _bounce = bounce; }
    float GetLifetimeLoss() const { return _lifetimeLoss; }
    void SetLifetimeLoss(float loss) { _lifetimeLoss = loss; }

    // The material the particles are drawn with (not owned).
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    const Material& DrawnMaterial() const;

    // Advances the simulation by dt seconds (the engine calls it once per frame).
    void Simulate(float dt);

    static const std::vector<ParticleSystem*>& AllSystems();
    static void Describe(Fields<ParticleSystem>& f);

    ~ParticleSystem() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EmitOne();
    void Emission(float dt);
    void Collide(Particle& particle) const;
    float Random01();
    float Spread(float share);
    float AgeOf(const Particle& particle) const;

    float _duration = 5;
    bool _looping = true;
    bool _playOnAwake = true;
    float _startLifetime = 5;
    float _startSpeed = 5;
    float _startSize = 1;
    Color _startColor{1, 1, 1, 1};
    float _gravityModifier = 0;
    int _maxParticles = 1000;
    float _rateOverTime = 10;
    std::vector<ParticleBurst> _bursts;
    ParticleShape _shape = ParticleShape::Cone;
    float _shapeAngle = 25;
    float _shapeRadius = 1;
    float _startSpeedSpread = 0;
    float _startSizeSpread = 0;
    float _drag = 0;
    float _endSize = 1;
    Color _endColor{1, 1, 1, 1};
    float _stretch = 0;
    bool _collisionEnabled = false;
    std::vector<Ref<GameObject>> _collisionPlanes; // weak: a destroyed plane stops colliding
    float _bounce = 1;
    float _lifetimeLoss = 0;
    std::shared_ptr<Material> _material;

    static constexpr int kReservedParticles = 512;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0;
    float _emitCarry = 0;
    std::minstd_rand _random{12345};
};

} // namespace Platform
