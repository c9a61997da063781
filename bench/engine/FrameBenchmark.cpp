/*
 * Times whole engine frames over objects that each carry one updating component and one suspended
 * routine.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

using namespace Platform;

namespace {

class Spinner : public Component {
public:
    float angle = 0;
    void Update() override { angle += Time::DeltaTime(); }
};

class Sleeper : public Component {};

Routine WaitForever(float* sink) {
    for (;;) {
        // At 1/60 s a frame this wait spans about 60,000 frames, so in a shorter run the routines
        // stay suspended and sink stays 0.
        co_await Wait::Seconds(1000);
        *sink += 1;
    }
}

// One frame of 10,000 updating components and 10,000 waiting routines.
void BM_FrameWithUpdatesAndRoutines(benchmark::State& state) {
    LogCapture quiet;
    EngineOptions options;
    Engine engine(options);
    const int count = static_cast<int>(state.range(0));
    float sink = 0;
    for (int i = 0; i < count; ++i) {
        GameObject& object = engine.GetWorld().CreateObject("Object");
        object.AddComponent<Spinner>();
        object.AddComponent<Sleeper>()->StartRoutine(WaitForever(&sink));
    }
    // One frame runs untimed, so first-frame work for the new objects stays out of the figure.
    engine.Frame(1.0f / 60.0f);
    for (auto _ : state) {
        engine.Frame(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(sink);
    // Counts the updating Spinners: with 10,000 of them, the Sleepers bring the components added
    // to 20,000.
    state.counters["components"] = count;
}
BENCHMARK(BM_FrameWithUpdatesAndRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
