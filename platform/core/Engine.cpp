/*
 * Sets up the current engine and drives the frame: clocks, input, fixed physics steps, updates,
 * animation, destroys, scene requests and drawing. The world runs the components while the systems
 * are called at set points between those phases. The static services reach the engine's clocks and
 * input through pointers that the constructor sets and the destructor puts back.
 */
#include "platform/core/Engine.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Storage.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

namespace {
Engine* g_current = nullptr;
}

// Remembers the engine that was current, so engines nest like a stack and must be destroyed in
// reverse order of creation.
Engine::Engine(const EngineOptions& options) : _options(options), _previous(g_current) {
    g_current = this;
    TimeState::current = &_time;
    InputState::current = &_input;
    if (!options.contentRoot.empty()) Resources::SetContentRoot(options.contentRoot);
    if (!options.dataDirectory.empty()) Storage::SetDataDirectory(options.dataDirectory);
    Random::InitState(options.seed);
    RegisterCoreTypes();
    ProjectSettings::Load();
    SceneManager::SceneLoaded().Clear();
    _world = std::make_unique<World>();
}

Engine::~Engine() {
    _world.reset(); // components may still talk to systems while they are destroyed
    _systems.clear();
    g_current = _previous;
    TimeState::current = _previous ? &_previous->_time : nullptr;
    InputState::current = _previous ? &_previous->_input : nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

void Engine::AdvanceClocks(float realDeltaSeconds) {
    TimeState& t = _time;
    t.unscaledDeltaTime = std::min(realDeltaSeconds, t.maximumDeltaTime);
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.smoothDeltaTime += (t.deltaTime - t.smoothDeltaTime) * 0.2f;
    t.realtime += realDeltaSeconds;
    t.unscaledTime += t.unscaledDeltaTime;
    t.gameTime += t.deltaTime;
    ++t.frameCount;
}

// Spends the scaled frame time in steps of fixedDeltaTime and carries the rest over: 0.05 s with
// steps of 0.02 runs two steps and leaves 0.01.
void Engine::RunPhysics() {
    TimeState& t = _time;
    t.fixedAccumulator += t.deltaTime;
    // Never more steps than fit the largest frame, so a stall cannot snowball.
    const int maxSteps = std::max(1, static_cast<int>(t.maximumDeltaTime / t.fixedDeltaTime) + 1);
    int steps = 0;
    // The small tolerance lets a step run when rounding leaves the sum just short of it.
    while (t.fixedAccumulator + 1e-7 >= t.fixedDeltaTime && steps < maxSteps) {
        // Copied so that a change of fixedDeltaTime during the step does not alter what is
        // subtracted afterwards.
        const float step = t.fixedDeltaTime;
        t.inPhysicsStep = true;
        _world->RunFixedUpdates();
        for (auto& s : _systems)
            s->OnPhysicsStep(step);
        for (auto& s : _systems)
            s->OnAfterPhysicsStep();
        t.inPhysicsStep = false;
        _world->Routines().Run(Wait::Kind::PhysicsStep);
        t.fixedAccumulator -= step;
        ++steps;
    }
    // At the cap, at most one step of backlog is kept and the rest of the time is dropped.
    if (steps == maxSteps)
        t.fixedAccumulator = std::min(t.fixedAccumulator, static_cast<double>(t.fixedDeltaTime));
}

void Engine::Frame(float realDeltaSeconds) {
    AdvanceClocks(realDeltaSeconds);
    _input.BeginFrame();
    for (auto& s : _systems)
        s->OnInput();
    _world->RunStarts();
    RunPhysics();
    _world->RunStarts(); // components enabled during physics start before their first update
    _world->RunUpdates();
    _world->Routines().Run(Wait::Kind::NextFrame);
    for (auto& s : _systems)
        s->OnAnimate(_time.deltaTime);
    _world->RunLateUpdates();
    _world->RunDestroys(_time.gameTime);
    SceneManager::ProcessRequests();
    RedrawLastFrame();
    _world->Routines().Run(Wait::Kind::EndOfFrame);
}

// Two separate passes: every system finishes OnPreRender before the first OnRender.
void Engine::RedrawLastFrame() {
    for (auto& s : _systems)
        s->OnPreRender();
    for (auto& s : _systems)
        s->OnRender();
}

} // namespace Platform
