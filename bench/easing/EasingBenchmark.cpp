#include "easing/EaseFloat.h"
#include "easing/EaseScale.h"
#include "easing/EasingFunction.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

using namespace Tovel::EasingUtils;

namespace {

constexpr int kEasings = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// One frame with 1,000 easings on their own objects; running ones never finish during the
// measurement. The idle case is the same scene with no run started: the difference is what the
// easings cost per frame.
template <class T> void FrameWithEasings(benchmark::State& state, bool running) {
    Platform::LogCapture quiet;
    Platform::Engine engine(Platform::EngineOptions{});
    float sink = 0;
    for (int i = 0; i < kEasings; ++i) {
        auto& easing = *engine.GetWorld().CreateObject("Eased").AddComponent<T>();
        easing.settings.time = 1e9f;
        easing.settings.straightFunction = static_cast<Ease>(i % EaseCount);
        if constexpr (std::is_same_v<T, EaseFloat>) {
            easing.EndValue(1);
            easing.OnValueChanged.Subscribe(&sink, [&sink](float v) { sink += v; });
        }
        if (running) easing.Execute(true);
    }
    engine.Frame(kFrame);
    for (auto _ : state)
        engine.Frame(kFrame);
    benchmark::DoNotOptimize(sink);
    state.counters["easings"] = running ? kEasings : 0;
}

void BM_FrameIdle(benchmark::State& state) {
    FrameWithEasings<EaseFloat>(state, false);
}
void BM_Frame1000EaseFloats(benchmark::State& state) {
    FrameWithEasings<EaseFloat>(state, true);
}
void BM_Frame1000EaseScales(benchmark::State& state) {
    FrameWithEasings<EaseScale>(state, true);
}
BENCHMARK(BM_FrameIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame1000EaseFloats)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame1000EaseScales)->Unit(benchmark::kMicrosecond);

// The curves alone: 1,000 evaluations spread over all 32.
void BM_1000CurveEvaluations(benchmark::State& state) {
    float sink = 0;
    float v = 0.37f;
    for (auto _ : state) {
        for (int i = 0; i < kEasings; ++i) {
            sink += EasingFunction::GetEasingFunction(static_cast<Ease>(i % EaseCount))(0, 1, v);
        }
        v = v > 0.9f ? 0.1f : v + 0.001f;
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_1000CurveEvaluations)->Unit(benchmark::kMicrosecond);

} // namespace
