/*
 * Runs particle systems and a trail through simulated time and checks counts, positions and
 * velocities. Most tests start from Burst, which returns a system whose particles already exist,
 * then step the engine and copy the particles out with GetParticles. Those copies are detached: a
 * change reaches the system only through SetParticles, which replaces the whole set.
 */
#include "platform/render/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/render/TrailRenderer.h"
#include "tests/render/RenderTest.h"

#include <array>

using namespace Platform;

namespace {

class ParticleSystemTest : public Testing::RenderTest {
protected:
    // A system that emits only its one burst of count particles when it starts, straight up.
    ParticleSystem& Burst(int count, float lifetime = 2) {
        GameObject& object = CreateObject("Particles");
        object.GetTransform().SetEulerAngles({270, 0, 0}); // forward = +y
        auto* system = object.AddComponent<ParticleSystem>();
        // With no steady rate, the burst is the only source of particles and counts can be
        // compared exactly.
        system->SetRateOverTime(0);
        system->SetShape(ParticleShape::Point);
        system->SetStartLifetime(lifetime);
        system->SetStartSpeed(1);
        system->SetLooping(false);
        system->SetBursts({{0, count}});
        // Stopping with a clear removes anything emitted under the default settings. Play then
        // starts from time 0 with the new ones, so the burst is out before any frame is stepped.
        system->Stop(true);
        system->Play();
        return *system;
    }
};

TEST_F(ParticleSystemTest, ReadingAndWritingParticlesSetsTheCount) {
    ParticleSystem& system = Burst(8);
    ASSERT_EQ(system.ParticleCount(), 8);

    // Reading copies at most the buffer's size.
    std::array<Particle, 5> parts{};
    EXPECT_EQ(system.GetParticles(parts), 5);
    std::array<Particle, 20> all{};
    EXPECT_EQ(system.GetParticles(all), 8);

    // Writing five back leaves exactly those five, with what was written.
    for (int i = 0; i < 5; ++i) {
        // The index goes into x, which is why the entry read back at 3 is expected at (3, 7, 0).
        parts[static_cast<std::size_t>(i)].position = Vector3(static_cast<float>(i), 7, 0);
        parts[static_cast<std::size_t>(i)].startSize = 0.25f;
    }
    system.SetParticles(parts);
    ASSERT_EQ(system.ParticleCount(), 5);
    std::array<Particle, 5> back{};
    system.GetParticles(back);
    EXPECT_EQ(back[3].position, Vector3(3, 7, 0));
    EXPECT_EQ(back[3].startSize, 0.25f);

    // A particle written with no lifetime left is gone after the next step.
    back[0].remainingLifetime = 0;
    back[1].remainingLifetime = 0;
    system.SetParticles(back);
    StepFrames(1);
    EXPECT_EQ(system.ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, BurstsLifetimeAndStop) {
    ParticleSystem& system = Burst(4, 0.5f);
    EXPECT_TRUE(system.IsPlaying());
    StepSeconds(0.4f);
    EXPECT_EQ(system.ParticleCount(), 4);
    // Brings the total to 0.6 seconds, past the lifetime of 0.5.
    StepSeconds(0.2f);
    EXPECT_EQ(system.ParticleCount(), 0);

    // A looping system bursts again each cycle until stopped; stopping keeps the live ones.
    system.Stop();
    system.SetLooping(true);
    system.SetDuration(1);
    // Five seconds outlasts the 2.51 seconds stepped below, so no particle expires and the count
    // changes only through bursts.
    system.SetStartLifetime(5);
    system.Play();
    EXPECT_EQ(system.ParticleCount(), 4);
    // Just past the one-second cycle, so exactly one more burst of 4 has joined the first.
    StepSeconds(1.01f);
    EXPECT_EQ(system.ParticleCount(), 8);
    system.Stop();
    // Runs past the point where the next cycle would have begun; a count still at 8 shows that no
    // burst followed the stop.
    StepSeconds(1.5f);
    EXPECT_EQ(system.ParticleCount(), 8);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive());
}

TEST_F(ParticleSystemTest, GravityModifierScalesGravity) {
    for (float modifier : {0.0f, 1.0f, 2.0f}) {
        ParticleSystem& system = Burst(1);
        // The particle already exists at this point, so the modifier has to act during each step
        // and not only at emission.
        system.SetGravityModifier(modifier);
        StepSeconds(0.5f);
        std::array<Particle, 1> p{};
        ASSERT_EQ(system.GetParticles(p), 1);
        // Starting speed minus gravity over half a second: for modifier 2 that is 1 - 9.81 * 2 *
        // 0.5 = -8.81. The tolerance leaves room for stepping in whole frames.
        EXPECT_NEAR(p[0].velocity.y, 1 - 9.81f * modifier * 0.5f, 0.05f) << "modifier " << modifier;
        GetWorld().DestroyImmediate(system.GetGameObject());
    }
}

TEST_F(ParticleSystemTest, ParticlesBounceOffTheCollisionPlane) {
    ParticleSystem& system = Burst(3);
    system.SetStartSpeed(0);
    system.SetGravityModifier(1);
    system.SetBounce(0.5f);
    GameObject& floor = CreateObject("Floor");
    floor.GetTransform().SetPosition({0, -1, 0});
    system.SetCollisionEnabled(true);
    system.SetCollisionPlane(0, &floor.GetTransform());
    float lowest = 0;
    bool roseAgain = false;
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames(1);
        std::array<Particle, 3> p{};
        system.GetParticles(p);
        lowest = std::min(lowest, p[0].position.y);
        roseAgain = roseAgain || p[0].velocity.y > 0;
    }
    // The floor is at y = -1; the small margin is for rounding only.
    EXPECT_GE(lowest, -1.0f - 1e-4f);
    EXPECT_TRUE(roseAgain);

    // A destroyed plane stops catching them.
    GetWorld().DestroyImmediate(floor);
    // The slot must read as null once the floor is gone, not keep pointing at a destroyed
    // transform.
    EXPECT_EQ(system.GetCollisionPlane(0), nullptr);
    StepSeconds(1);
    std::array<Particle, 1> p{};
    system.GetParticles(p);
    // Below -1.5 is half a unit under the old floor, which can be reached only if the plane no
    // longer acts.
    EXPECT_LT(p[0].position.y, -1.5f);
}

TEST_F(ParticleSystemTest, MaximumParticlesCapsEmissionAndWrites) {
    // A burst of 0 starts the system empty, so the limit of 3 is tested against Emit alone.
    ParticleSystem& system = Burst(0);
    system.SetMaxParticles(3);
    system.Emit(10);
    EXPECT_EQ(system.ParticleCount(), 3);
    std::array<Particle, 6> many{};
    system.SetParticles(many);
    // Writing six particles is cut to the same limit of 3.
    EXPECT_EQ(system.ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, TrailsRecordOnlyWhileEmittingAndFade) {
    GameObject& object = CreateObject("Trail");
    auto* trail = object.AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    for (int i = 0; i < 10; ++i) {
        // The object moves before every step, so each of the ten frames records a new point.
        object.GetTransform().SetPosition({0, 0, static_cast<float>(i)});
        StepFrames(1);
    }
    EXPECT_EQ(trail->PositionCount(), 10);
    trail->SetEmitting(false);
    object.GetTransform().SetPosition({0, 0, 20});
    StepFrames(1);
    // The jump to z = 20 adds no point while emitting is off. Older points may already have faded,
    // hence at most 10.
    EXPECT_LE(trail->PositionCount(), 10);
    // Longer than the trail time of 0.5 seconds, so every recorded point has expired.
    StepSeconds(0.6f);
    EXPECT_EQ(trail->PositionCount(), 0);
    trail->SetEmitting(true);
    StepFrames(1);
    // The trail begins afresh with one point and does not join up with the faded ones.
    EXPECT_EQ(trail->PositionCount(), 1);
}

} // namespace
