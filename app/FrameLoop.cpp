#include "app/FrameLoop.h"

#include "app/AutoplayBot.h"
#include "app/FrameRecording.h"
#include "app/MainLoop.h"
#include "app/Recording.h"
#include "app/SceneQueries.h"
#include "app/ScreenshotMoments.h"
#include "platform/core/ContentError.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/sdk/VassikKit.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <chrono>
#include <optional>
#include <thread>

namespace Brakka {

namespace {
constexpr float kStep = 1.0f / 60.0f;
#ifndef __EMSCRIPTEN__
// After a stall (a dragged window, a slow disk) the game catches up at most this many steps per
// drawn frame and forgets the rest, rather than leaping ahead by seconds.
constexpr int kMostStepsPerDraw = 4;

using Clock = std::chrono::steady_clock;
#endif

bool AdvertOnScreen() {
    return Platform::Sdk::VassikKit::Interstitial().IsShowing() ||
           Platform::Sdk::VassikKit::Rewarded().IsShowing();
}

class Stepper {
public:
    Stepper(Platform::Engine& engine, const Options& options, const FrameDrivers& drivers)
        : _engine(engine), _options(options), _drivers(drivers) {
        if (options.screenshotMoment) _moment.emplace(*options.screenshotMoment);
    }

    bool Over() const {
        if (_stopped) return true;
        if (_options.frames && _frames >= *_options.frames) return true;
        if (_engine.QuitRequested()) return true;
        if (_drivers.bot && _drivers.bot->Finished()) return true;
        return _drivers.replayer && _drivers.replayer->Finished(_frames);
    }

    // One fixed step of the game, fed by the replay or the bot, watched by the recorder.
    void Step() {
        const long frame = Platform::Time::FrameCount() + 1;
        if (_drivers.replayer) _drivers.replayer->BeforeFrame(frame);
        if (_drivers.bot) _drivers.bot->BeforeFrame();
        const bool advert = AdvertOnScreen();
        _engine.Frame(kStep);
        ++_frames;
        if (_drivers.recorder) Record();
        if (!advert && Platform::Input::GetKeyDown(Platform::Key::Escape)) _stopped = true;
        if (_moment && _moment->Reached()) _stopped = true;
        if (!RecordFrame(_options, _frames - 1)) {
            _framesWritten = false;
            _stopped = true;
        }
    }

    long Frames() const { return _frames; }
    bool FramesWritten() const { return _framesWritten; }

private:
    void Record() {
        _drivers.recorder->AfterFrame(Platform::Time::FrameCount());
        const int state = CurrentGameState();
        // Each finished play reaches the disk, so a crash later keeps it.
        if (state == static_cast<int>(GameState::FinishScreen) && _state != state) _drivers.recorder->Flush();
        _state = state;
    }

    Platform::Engine& _engine;
    const Options& _options;
    FrameDrivers _drivers;
    long _frames = 0;
    int _state = -1;
    std::optional<ScreenshotMoment> _moment;
    bool _stopped = false;
    bool _framesWritten = true;
};

#ifndef __EMSCRIPTEN__
void RunHeadless(Stepper& stepper) {
    while (!stepper.Over())
        stepper.Step();
}

void RunWindowed(Platform::Engine& engine, Stepper& stepper) {
    auto last = Clock::now();
    double behind = kStep; // the first step runs at once
    while (!stepper.Over()) {
        const auto now = Clock::now();
        behind += std::chrono::duration<double>(now - last).count();
        last = now;
        const int steps = std::min(static_cast<int>(behind / kStep), kMostStepsPerDraw);
        if (steps == 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(kStep - behind));
            continue;
        }
        behind = std::min(behind - steps * kStep, static_cast<double>(kStep));
        for (int i = 0; i < steps && !stepper.Over(); ++i) {
            engine.SetDrawing(i == steps - 1);
            stepper.Step();
        }
    }
    engine.SetDrawing(true);
}
#endif
} // namespace

int RunFrames(Platform::Engine& engine, const Options& options, const FrameDrivers& drivers,
              std::function<int(const FramesRun&)> finish) {
#ifdef __EMSCRIPTEN__
    // The browser calls the frames, one per animation frame in a window (it paces them) or in
    // batches headless; a content error in a frame ends the run with its message.
    auto stepper = std::make_shared<Stepper>(engine, options, drivers);
    auto failed = std::make_shared<bool>(false);
    return RunMainLoop(
        options.headless,
        [stepper, failed] {
            try {
                if (stepper->Over()) return false;
                stepper->Step();
                return true;
            } catch (const Platform::ContentError& e) {
                std::fprintf(stderr, "brakka: %s\n", e.what());
                *failed = true;
                return false;
            }
        },
        [stepper, failed, finish] {
            if (*failed) return 1;
            return finish({stepper->Frames(), stepper->FramesWritten()});
        });
#else
    Stepper stepper(engine, options, drivers);
    if (options.headless)
        RunHeadless(stepper);
    else
        RunWindowed(engine, stepper);
    return finish({stepper.Frames(), stepper.FramesWritten()});
#endif
}

} // namespace Brakka
