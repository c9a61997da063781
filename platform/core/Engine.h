#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <typeindex>
#include <vector>

namespace Platform {

struct EngineOptions {
    bool headless = true;
    std::filesystem::path contentRoot;
    std::filesystem::path dataDirectory;
    std::uint32_t seed = 1;
};

// The engine: the world, the clocks, input and the systems, driven one frame at a time.
// One engine is current at a time; static services (Time, Input, SceneManager...) use it.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    World& GetWorld() { return *_world; }
    TimeState& GetTime() { return _time; }
    InputState& GetInput() { return _input; }
    bool IsHeadless() const { return _options.headless; }
    const EngineOptions& Options() const { return _options; }

    // Systems take part in every frame phase, in the order added.
    template <class T> T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        _systemTypes.emplace_back(typeid(T));
        _systems.push_back(std::move(system));
        return ref;
    }
    template <class T> T* GetSystem() const {
        for (std::size_t i = 0; i < _systems.size(); ++i) {
            if (_systemTypes[i] == std::type_index(typeid(T))) return static_cast<T*>(_systems[i].get());
        }
        return nullptr;
    }
    // The system of that type, added on first use.
    template <class T> T& RequireSystem() {
        if (T* found = GetSystem<T>()) return *found;
        return AddSystem(std::make_unique<T>());
    }

    // Runs one frame of realDeltaSeconds (headless runs pass 1/60).
    void Frame(float realDeltaSeconds);
    // Runs the rendering phases again on the world as the last frame left it, without advancing
    // anything: how a headless run draws its final frame once a renderer has been swapped in.
    void RedrawLastFrame();
    // Whether the coming frames are drawn (a window that runs several fixed steps before it draws
    // once skips the drawing of all but the last); the game logic runs the same either way.
    void SetDrawing(bool drawing) { _drawing = drawing; }
    bool Drawing() const { return _drawing; }
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

private:
    void AdvanceClocks(float realDeltaSeconds);
    void RunPhysics();

    EngineOptions _options;
    TimeState _time;
    InputState _input;
    std::unique_ptr<World> _world;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    std::vector<std::type_index> _systemTypes;
    Engine* _previous = nullptr;
    bool _quitRequested = false;
    bool _drawing = true;
};

} // namespace Platform
