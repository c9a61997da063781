/*
 * Measures the cost of stepping the physics world, with two benchmarks that share one scene.
 * Building a Yard creates an engine and fills its world with static colliders and falling bodies,
 * and Physics() then hands back the world to step. The falling case builds a fresh yard in each
 * iteration and times a run of steps. The resting case builds a single yard, settles it before
 * timing starts and then times one step per iteration.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace Platform;

namespace {

constexpr float kStep = 0.02f;

// 200 dynamic bodies (boxes, balls, capsules) dropped in a walled yard, 150 static colliders
// (floor, walls, posts) and 50 static trigger zones: 400 colliders in all.
class Yard {
public:
    Yard() : _engine(std::make_unique<Engine>(EngineOptions{})) {
        World& world = _engine->GetWorld();
        Box(world, "Floor", {0, -0.5f, 0}, {40, 1, 40}, false);
        // The index picks both axis and side: 0 gives z = 10, 1 gives x = 10, 2 gives z = -10 and
        // 3 gives x = -10, which closes the square.
        for (int i = 0; i < 4; ++i) {
            const float s = i < 2 ? 1.0f : -1.0f;
            const bool alongX = i % 2 == 0;
            Box(world, "Wall", alongX ? Vector3(0, 1, s * 10) : Vector3(s * 10, 1, 0),
                alongX ? Vector3(20, 2, 0.5f) : Vector3(0.5f, 2, 20), false);
        }
        // Eleven rows of 13 posts and a twelfth of 2. A centre at 0.25 with a height of 0.5 stands
        // them on the floor, whose top is at y = 0.
        for (int i = 0; i < 145; ++i) {
            Box(world, "Post",
                {-9.0f + static_cast<float>(i % 13) * 1.5f, 0.25f, -9.0f + static_cast<float>(i / 13) * 1.5f},
                {0.3f, 0.5f, 0.3f}, false);
        }
        for (int i = 0; i < 50; ++i) {
            Box(world, "Zone",
                {-8.0f + static_cast<float>(i % 10) * 1.8f, 1, -8.0f + static_cast<float>(i / 10) * 3.5f},
                {1.5f, 2, 1.5f}, true);
        }
        // Two layers of 10 by 10. Body 137 lands at x = 3.5, y = 2.5, z = -2.5, and 137 % 3 = 2
        // makes it a capsule.
        for (int i = 0; i < 200; ++i) {
            GameObject& object = world.CreateObject("Body");
            object.GetTransform().SetPosition({-7.0f + static_cast<float>(i % 10) * 1.5f,
                                               1.0f + static_cast<float>(i / 100) * 1.5f,
                                               -7.0f + static_cast<float>((i / 10) % 10) * 1.5f});
            switch (i % 3) {
            case 0:
                object.AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
                break;
            case 1:
                object.AddComponent<SphereCollider>()->SetRadius(0.3f);
                break;
            default: {
                auto* capsule = object.AddComponent<CapsuleCollider>();
                capsule->SetRadius(0.2f);
                capsule->SetHeight(0.8f);
            }
            }
            object.AddComponent<Rigidbody>()->SetMass(2);
        }
    }
    PhysicsWorld& Physics() { return PhysicsWorld::Of(_engine->GetWorld()); }

private:
    static void Box(World& world, const char* name, const Vector3& at, const Vector3& size, bool trigger) {
        GameObject& object = world.CreateObject(name);
        object.GetTransform().SetPosition(at);
        auto* box = object.AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
    }

    // Declared before the engine, so it is constructed first and destroyed last, covering the
    // engine's whole life.
    LogCapture _quiet;
    std::unique_ptr<Engine> _engine;
};

// The first 3 seconds after the drop: everything moving, piling up and touching.
void BM_PhysicsStepWhileFalling(benchmark::State& state) {
    constexpr int kSteps = 150;
    for (auto _ : state) {
        // Building the yard is kept off the clock; a new one is needed each time because stepping
        // uses up the fall.
        state.PauseTiming();
        Yard yard;
        PhysicsWorld& physics = yard.Physics();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i)
            physics.Step(kStep);
        state.PauseTiming();
        benchmark::DoNotOptimize(physics.StepCount());
        state.ResumeTiming();
    }
    state.counters["bodies"] = 200;
    state.counters["colliders"] = 400;
    // Inverting the rate turns steps per second into seconds per step: an iteration of 300 ms over
    // 150 steps reports 2 ms.
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kSteps),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PhysicsStepWhileFalling)->Unit(benchmark::kMillisecond);

// Once the pile has settled: most bodies resting or asleep.
void BM_PhysicsStepAtRest(benchmark::State& state) {
    Yard yard;
    PhysicsWorld& physics = yard.Physics();
    // 500 steps of 0.02 let 10 simulated seconds pass before the timed loop begins.
    for (int i = 0; i < 500; ++i)
        physics.Step(kStep);
    for (auto _ : state)
        physics.Step(kStep);
    state.counters["bodies"] = physics.BodyCount();
    state.counters["colliders"] = physics.ColliderCount();
}
BENCHMARK(BM_PhysicsStepAtRest)->Unit(benchmark::kMicrosecond);

} // namespace
