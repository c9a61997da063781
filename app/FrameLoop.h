#pragma once

#include "app/Options.h"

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

// Runs the game in fixed steps of 1/60 s, headless as fast as it can, in a window in step with
// the clock (whole steps, a few at most per drawn frame), until the game quits, the frame budget
// is spent, the bot has played its plays or the recording is over. Returns the frames run.
long RunFrames(Platform::Engine& engine, const Options& options, const FrameDrivers& drivers);

} // namespace Brakka
