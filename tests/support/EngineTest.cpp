/*
 * Runs an engine under the test's control: the constructor builds it on a fresh data directory,
 * the input methods queue events, and the step methods run the frames.
 */
#include "tests/support/EngineTest.h"

#include "platform/core/Input.h"
#include "platform/core/Resources.h"

#include <atomic>
#include <unistd.h>

namespace Testing {

namespace {
// The process id and the counter keep directories apart even when one test builds several engines.
// Outside a running test there is no test info, so a fixed name is used.
std::filesystem::path FreshDataDirectory() {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    for (char& c : name) {
        // Names of parameterised tests contain slashes, which would turn into nested folders.
        if (c == '/') c = '_';
    }
    auto dir = std::filesystem::temp_directory_path() / "brakka-tests" /
               (std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
} // namespace

EngineTest::EngineTest() : EngineTest(BRAKKA_TEST_CONTENT_DIR) {}

EngineTest::EngineTest(const std::filesystem::path& contentRoot, bool headless)
    : _dataDirectory(FreshDataDirectory()), _log(std::make_unique<Platform::LogCapture>()) {
    Platform::Resources::SetContentRoot(contentRoot);
    Platform::EngineOptions options;
    options.headless = headless;
    options.contentRoot = contentRoot;
    options.dataDirectory = _dataDirectory;
    // A fixed seed, so that runs start from the same random state.
    options.seed = 1;
    _engine = std::make_unique<Platform::Engine>(options);
}

EngineTest::~EngineTest() {
    // The engine goes first, while the log capture and the data directory still exist.
    _engine.reset();
    _log.reset();
    std::error_code ec;
    // The overload with an error code does not throw on a file-system error, which in a destructor
    // would end the program.
    std::filesystem::remove_all(_dataDirectory, ec);
}

void EngineTest::StepFrames(int count, float frameSeconds) {
    for (int i = 0; i < count; ++i)
        _engine->Frame(frameSeconds);
}

void EngineTest::StepSeconds(float seconds, float frameSeconds) {
    // The microsecond absorbs rounding: sixty steps of 1/60 s may add up to slightly less than 1
    // s, and the loop would then run a 61st frame.
    const double end = Platform::Time::RealtimeSinceStartup() + seconds - 1e-6;
    while (Platform::Time::RealtimeSinceStartup() < end)
        _engine->Frame(frameSeconds);
}

void EngineTest::PointerDown(Platform::Vector2 position, int pointer) {
    // Only queues the event and runs no frame; the caller has to step afterwards, as Tap() does.
    Platform::Input::QueuePointer({pointer, Platform::PointerPhase::Down, position});
}
void EngineTest::PointerMove(Platform::Vector2 position, int pointer) {
    Platform::Input::QueuePointer({pointer, Platform::PointerPhase::Move, position});
}
void EngineTest::PointerUp(Platform::Vector2 position, int pointer) {
    Platform::Input::QueuePointer({pointer, Platform::PointerPhase::Up, position});
}
void EngineTest::Tap(Platform::Vector2 position, int pointer) {
    PointerDown(position, pointer);
    // Puts a frame between press and release, so that the two do not fall into the same one.
    StepFrames(1);
    PointerUp(position, pointer);
    StepFrames(1);
}
void EngineTest::KeyDown(Platform::Key key) {
    Platform::Input::QueueKey(key, true);
}
void EngineTest::KeyUp(Platform::Key key) {
    Platform::Input::QueueKey(key, false);
}

} // namespace Testing
