#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/MathTypes.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Testing {

// Runs a real engine headless, frame by frame, with a fresh data directory per test.
// Content comes from tests/content unless a test passes another root.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    // headless false: an engine as a window runs it (no window is opened; what differs is only
    // what asks Engine::IsHeadless, such as music that headless runs never play).
    explicit EngineTest(const std::filesystem::path& contentRoot, bool headless = true);
    ~EngineTest() override;

    static constexpr float kFrame = 1.0f / 60.0f;

    Platform::Engine& GetEngine() { return *_engine; }
    Platform::World& GetWorld() { return _engine->GetWorld(); }

    // Runs frames of 1/60 s of real time each (game time follows the time scale).
    void StepFrames(int count = 1, float frameSeconds = kFrame);
    // Runs frames until at least this much real time has passed.
    void StepSeconds(float seconds, float frameSeconds = kFrame);

    // Pointer input on the path a finger takes; positions in pixels from the bottom-left.
    void PointerDown(Platform::Vector2 position, int pointer = 0);
    void PointerMove(Platform::Vector2 position, int pointer = 0);
    void PointerUp(Platform::Vector2 position, int pointer = 0);
    // Press and release over two frames.
    void Tap(Platform::Vector2 position, int pointer = 0);
    void KeyDown(Platform::Key key);
    void KeyUp(Platform::Key key);

    Platform::GameObject& CreateObject(const std::string& name, Platform::Transform* parent = nullptr) {
        return GetWorld().CreateObject(name, parent);
    }

    const std::filesystem::path& DataDirectory() const { return _dataDirectory; }
    Platform::LogCapture& Log() { return *_log; }

private:
    std::filesystem::path _dataDirectory;
    std::unique_ptr<Platform::LogCapture> _log;
    std::unique_ptr<Platform::Engine> _engine;
};

} // namespace Testing
