#pragma once

#include "app/Options.h"

#include <functional>

namespace Platform {
class Engine;
}

namespace Brakka {

class AutoplayBot;
class InputRecorder;
class InputReplayer;

// Who plays and who listens while the frames run; any of them may be missing.
struct FrameDrivers {
    AutoplayBot* bot = nullptr;
    InputRecorder* recorder = nullptr;
    InputReplayer* replayer = nullptr;
};

struct FramesRun {
    long frames = 0;
    bool framesWritten = true; // false when --record-frames could not write a picture
};

// Runs the game in fixed steps of 1/60 s, headless as fast as it can, in a window in step with
// the clock (whole steps, a few at most per drawn frame), until the game quits (Escape too, except
// on an advert page, where it closes the advert), the frame budget is spent, the bot has played
// its plays, the recording is over or the --screenshot-at moment has come.
// Ends with finish, whose result is the exit code; in the browser the frames run after this call
// has returned (see MainLoop.h), so everything they use must be on the heap.
int RunFrames(Platform::Engine& engine, const Options& options, const FrameDrivers& drivers,
              std::function<int(const FramesRun&)> finish);

} // namespace Brakka
