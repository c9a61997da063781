// A level in full combat, frame by frame, held against Bullet's own step of the same bodies; and
// the whole program letting the bot play ten plays headless, as wall time against the game time
// played.

#include "AllocationCounter.h"
#include "app/GameTypes.h"
#include "app/glue/UiPresenter.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "enemies/EnemyManager.h"
#include "enemies/arrows/EnemyArrowsHolder.h"
#include "fighters/Unit.h"
#include "flow/GameState.h"
#include "persistence/GameSaver.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StartupHooks.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "presentation/damagetext/DamageTextHolder.h"
#include "presentation/healthbar/HealthIndicator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const char* const kEnemyKinds[] = {"Thug", "Runner", "Brute"};

template <class T> std::vector<T*> FindAll(Platform::World& world) {
    std::vector<T*> found;
    for (const auto& scene : world.Scenes()) {
        for (Platform::GameObject* root : scene->GetRootGameObjects()) {
            for (T* t : root->GetComponentsInChildren<T>())
                found.push_back(t);
        }
    }
    return found;
}

// The game scene with its second level running, the level's own spawners switched off and
// `fighters` fighters (the player and enemies of every kind) fighting on its first stage. Nobody
// dies: everyone is invulnerable, so the fight and its cost stay the same frame after frame.
class Arena {
public:
    // Without feedback, the health bars, damage numbers and off-screen arrows are taken away, to
    // weigh what they cost.
    explicit Arena(int fighters, bool feedback = true) {
        Platform::EngineOptions options;
        options.headless = true;
        options.contentRoot = BRAKKA_CONTENT_DIR;
        options.dataDirectory =
            std::filesystem::temp_directory_path() / ("brakka-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(options.dataDirectory);
        Platform::Log::SetQuiet(true);
        _engine = std::make_unique<Platform::Engine>(options);
        _engine->AddSystem(std::make_unique<Brakka::UiPresenter>());
        _engine->AddSystem(std::make_unique<Platform::RenderSystem>());
        _engine->AddSystem(std::make_unique<Platform::AudioSystem>(true));
        Brakka::RegisterGameTypes();
        Platform::StartupHooks::RunAll();
        // Level 2: its first stage is an ordinary fight (level 1 opens with a script).
        Brakka::GameSaver::Save().LevelInfo.Level = 1;
        // A player in a steady fight has had the lessons (a pending one would pulse the locked
        // super punch button on every counted hit).
        Brakka::TutorialsInfo& lessons = Brakka::GameSaver::Save().Tutorials;
        lessons.BaseTutorialCompleted = lessons.UpgradeTutorialComplete = lessons.SuperPunchTutorialComplete =
            true;
        Brakka::GameSaver::SaveChanged();
        Platform::SceneManager::LoadSceneNow("Game", Platform::LoadSceneMode::Single);
        RunUntilState(Brakka::GameState::StartScreen);
        if (auto* spawners = _engine->GetWorld().Find("Spawners")) spawners->SetActive(false);
        Tap({270, 480});
        RunUntilState(Brakka::GameState::Game);
        Populate(fighters);
        if (!feedback) RemoveFeedback();
        for (int i = 0; i < 120; ++i)
            Frame();
    }
    ~Arena() { std::filesystem::remove_all(_engine->Options().dataDirectory); }

    // One frame; the player taps to one side or the other four times a second.
    void Frame() {
        if (++_frame % 15 == 0) {
            const float x = (_frame / 15) % 2 ? 130.0f : 410.0f;
            Platform::Input::QueuePointer({1, Platform::PointerPhase::Down, {x, 400}});
            Platform::Input::QueuePointer({1, Platform::PointerPhase::Up, {x, 400}});
        }
        _engine->Frame(kFrame);
    }
    void StepBulletAlone() { Physics().StepSimulationAlone(0.02f); }
    int Fighters() { return static_cast<int>(FindAll<Brakka::Unit>(_engine->GetWorld()).size()); }
    int TouchingPairs() { return Physics().TouchingPairCount(); }

private:
    Platform::PhysicsWorld& Physics() { return Platform::PhysicsWorld::Of(_engine->GetWorld()); }
    void RunUntilState(Brakka::GameState wanted) {
        for (int i = 0; i < 1200; ++i) {
            const auto controllers = FindAll<Brakka::GameStateController>(_engine->GetWorld());
            if (!controllers.empty() && controllers.front()->GetIntState() == static_cast<int>(wanted))
                return;
            Frame();
        }
    }
    void Tap(Platform::Vector2 point) {
        Platform::Input::QueuePointer({1, Platform::PointerPhase::Down, point});
        Frame();
        Platform::Input::QueuePointer({1, Platform::PointerPhase::Up, point});
        Frame();
    }
    void Populate(int fighters) {
        Platform::World& world = _engine->GetWorld();
        const auto managers = FindAll<Brakka::EnemyManager>(world);
        if (managers.empty()) return;
        Platform::Random::InitState(1);
        for (int i = 1; i < fighters; ++i) {
            const float side = i % 2 ? 1.0f : -1.0f;
            const float z = side * (1.0f + static_cast<float>(i % 7) * 0.45f);
            auto enemy = Platform::Resources::LoadTemplate(kEnemyKinds[i % 3]);
            if (Brakka::Unit* unit = managers.front()->CreateEnemy(enemy, {0, 0, z})) {
                managers.front()->RegisterEnemyOnStage(*unit);
            }
        }
        Frame();
        for (Brakka::Unit* unit : FindAll<Brakka::Unit>(world)) {
            if (unit->HealthSystem()) unit->HealthSystem()->SetGod(true);
        }
    }

    void RemoveFeedback() {
        Platform::World& world = _engine->GetWorld();
        for (auto* bar : FindAll<Brakka::HealthIndicator>(world))
            bar->GetGameObject().SetActive(false);
        for (auto* numbers : FindAll<Brakka::DamageTextHolder>(world))
            world.DestroyImmediate(*numbers);
        for (auto* arrows : FindAll<Brakka::EnemyArrowsHolder>(world))
            arrows->GetGameObject().SetActive(false);
    }

    std::unique_ptr<Platform::Engine> _engine;
    long _frame = 0;
};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Frame time of each crowd, one figure per repetition measured so far in this run, to hold the
// larger crowds against.
std::map<int, std::vector<double>>& FrameSeconds() {
    static std::map<int, std::vector<double>> seconds;
    return seconds;
}

// The median of the repetitions: one repetition that fell in a quiet or a busy moment of the
// machine must not move every ratio taken against it.
double MedianFrameSeconds(int fighters) {
    std::vector<double> seconds = FrameSeconds()[fighters];
    std::sort(seconds.begin(), seconds.end());
    const std::size_t n = seconds.size();
    return n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
}

// One combat frame per iteration (the figure Google Benchmark prints), and after each frame,
// outside the timing, one bare Bullet step of the same bodies. Counters: `bullet_ms` the bare
// step, `frame_per_bullet` the ratio of the two, `allocs_per_frame` heap allocations in a frame,
// `pairs` the touching collider pairs, and `vs_8_fighters` this frame against the 8-fighter one
// (the median of its repetitions so far).
void BM_CombatFrameAgainstBullet(benchmark::State& state) {
    const int fighters = static_cast<int>(state.range(0));
    Arena arena(fighters);
    double frameTotal = 0;
    double bulletTotal = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCounter::Count();
        const auto start = std::chrono::steady_clock::now();
        arena.Frame();
        const double frame = Seconds(start);
        allocations += AllocationCounter::Count() - before;
        state.SetIterationTime(frame);
        frameTotal += frame;
        const auto bulletStart = std::chrono::steady_clock::now();
        arena.StepBulletAlone();
        bulletTotal += Seconds(bulletStart);
    }
    const auto n = static_cast<double>(state.iterations());
    FrameSeconds()[fighters].push_back(frameTotal / n);
    state.counters["fighters"] = arena.Fighters();
    state.counters["pairs"] = arena.TouchingPairs();
    state.counters["bullet_ms"] = bulletTotal / n * 1000.0;
    state.counters["frame_per_bullet"] = bulletTotal > 0 ? frameTotal / bulletTotal : 0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
    if (fighters != 8 && FrameSeconds().count(8)) {
        state.counters["vs_8_fighters"] = frameTotal / n / MedianFrameSeconds(8);
    }
}
BENCHMARK(BM_CombatFrameAgainstBullet)
    ->Arg(8)
    ->Arg(32)
    ->Arg(128)
    ->UseManualTime()
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);

void BM_LevelCombatFrame(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)));
    for (auto _ : state)
        arena.Frame();
    state.counters["fighters"] = arena.Fighters();
}
BENCHMARK(BM_LevelCombatFrame)->Arg(2)->Unit(benchmark::kMillisecond);

// The same frame without health bars, damage numbers and arrows: the figure the frame with them is
// held against.
void BM_LevelCombatFrameWithoutFeedback(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)), false);
    for (auto _ : state)
        arena.Frame();
    state.counters["fighters"] = arena.Fighters();
}
BENCHMARK(BM_LevelCombatFrameWithoutFeedback)->Arg(8)->Unit(benchmark::kMillisecond);

// The whole program: brakka --headless --autoplay 10, wall time against the game time it played.
void BM_AutoplayTenPlays(benchmark::State& state) {
    const auto data =
        std::filesystem::temp_directory_path() / ("brakka-bench-autoplay-" + std::to_string(::getpid()));
    double gameSeconds = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        const std::string command = std::string("'") + BRAKKA_EXECUTABLE +
                                    "' --headless --autoplay 10 --seed 1 --data-dir '" + data.string() +
                                    "' 2>/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        std::array<char, 512> line{};
        while (pipe && std::fgets(line.data(), line.size(), pipe)) {
            long plays = 0, won = 0, lost = 0;
            double seconds = 0;
            if (std::sscanf(line.data(), "summary: %ld plays, %ld won, %ld lost, %lf s", &plays, &won, &lost,
                            &seconds) == 4) {
                gameSeconds = seconds;
            }
        }
        if (pipe) ::pclose(pipe);
    }
    std::filesystem::remove_all(data);
    state.counters["game_s"] = gameSeconds;
    state.counters["game_s_per_wall_s"] = benchmark::Counter(
        gameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayTenPlays)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
