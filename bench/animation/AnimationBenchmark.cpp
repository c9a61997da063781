#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>
#include <map>

using namespace Platform;

namespace {

constexpr int kBones = 20;

std::string BoneName(int i) {
    return "Bone" + std::to_string(i);
}

// A clip that turns and moves every bone through five keys, with a root path.
std::shared_ptr<AnimationClip> MakeClip(const std::string& name, float phase) {
    auto clip = std::make_shared<AnimationClip>(name, 1.0f, true);
    for (int b = 0; b < kBones; ++b) {
        BoneTrack& track = clip->AddTrack(BoneName(b));
        for (int k = 0; k <= 4; ++k) {
            const float t = k * 0.25f;
            const float a = 20.0f * std::sin(phase + k + b);
            const Quaternion q = Math::Euler({a, a * 0.5f, -a});
            track.rotation.AddKey(t, {q.w, q.x, q.y, q.z});
            track.position.AddKey(t, {0, 0.1f * b + 0.01f * a, 0});
        }
    }
    clip->RootPosition().AddKey(0, {0, 0, 0});
    clip->RootPosition().AddKey(1, {0, 0, 1.5f});
    clip->Finish();
    return clip;
}

// Three states in a ring; each hands over at half its play with a fade of half its length, so
// every animator is cross-fading all of the time.
std::shared_ptr<AnimatorController> MakeController() {
    static std::map<std::string, std::shared_ptr<AnimationClip>> clips = {
        {"A", MakeClip("A", 0)}, {"B", MakeClip("B", 1)}, {"C", MakeClip("C", 2)}};
    const char* json = R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "clip": "A", "transitions": [{"to": "B", "exitTime": 0.5, "duration": 0.5}]},
        {"name": "B", "clip": "B", "transitions": [{"to": "C", "exitTime": 0.5, "duration": 0.5}]},
        {"name": "C", "clip": "C", "transitions": [{"to": "A", "exitTime": 0.5, "duration": 0.5}]}]}]})";
    return AnimatorController::FromJson(nlohmann::json::parse(json), "Ring", "bench",
                                        [](const std::string& n) { return clips.at(n); });
}

// A rig of kBones bones in a binary tree under its root.
void MakeRigs(Engine& engine, int count) {
    auto controller = MakeController();
    for (int i = 0; i < count; ++i) {
        GameObject& root = engine.GetWorld().CreateObject("Rig");
        std::vector<Transform*> bones;
        for (int b = 0; b < kBones; ++b) {
            Transform* parent = b == 0 ? &root.GetTransform() : bones[static_cast<std::size_t>((b - 1) / 2)];
            bones.push_back(&engine.GetWorld().CreateObject(BoneName(b), parent).GetTransform());
        }
        Animator* animator = root.AddComponent<Animator>();
        animator->SetController(controller);
        animator->Play("A", 0, static_cast<float>(i % 10) / 10); // staggered, so fades start on many frames
    }
    for (int f = 0; f < 60; ++f)
        engine.Frame(1.0f / 60.0f); // every rig well into its ring
}

// The animation phase alone: state machines, callbacks, pose evaluation and root motion.
void BM_AnimationPhase(benchmark::State& state) {
    LogCapture quiet;
    Engine engine(EngineOptions{});
    const int count = static_cast<int>(state.range(0));
    MakeRigs(engine, count);
    AnimationSystem& system = engine.RequireSystem<AnimationSystem>();
    for (auto _ : state)
        system.OnAnimate(1.0f / 60.0f);
    state.counters["animators"] = count;
    state.counters["bones"] = count * kBones;
}
BENCHMARK(BM_AnimationPhase)->Arg(100)->Unit(benchmark::kMicrosecond);

// A whole headless frame with the same rigs, for the phase's share of a frame.
void BM_FrameWithAnimators(benchmark::State& state) {
    LogCapture quiet;
    Engine engine(EngineOptions{});
    const int count = static_cast<int>(state.range(0));
    MakeRigs(engine, count);
    for (auto _ : state)
        engine.Frame(1.0f / 60.0f);
    state.counters["animators"] = count;
}
BENCHMARK(BM_FrameWithAnimators)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
