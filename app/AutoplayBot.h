#pragma once

#include "platform/core/MathTypes.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace Brakka {

class BotTrace;

// A built-in player for --autoplay: it presses the screen like a finger does (through the
// engine's pointer queue, so the game's own input path handles every press), with a person's
// reaction time, answers start, finish and advert pages, and prints one line per finished play.
class AutoplayBot {
public:
    AutoplayBot(long plays, std::FILE* out);
    ~AutoplayBot();
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    // Looks at the game and queues the presses for the coming frame.
    void BeforeFrame();
    bool Finished() const { return _finished >= _plays && _releaseFrame < 0; }
    void PrintSummary() const;

    long Wins() const { return _wins; }
    long FinishedPlays() const { return _finished; }

private:
    void OnStartScreen(double now);
    void OnGame(double now);
    void OnFinishScreen(double now);
    bool AnswerAdvertPage(double now);
    bool TapObjectNamed(const char* name, double now);
    void Tap(Platform::Vector2 screenPoint);
    void ReleaseIfDue();
    bool Ready(double now) const { return now >= _nextActionTime && _releaseFrame < 0; }
    void WaitReaction(double now);
    void RecordFinishedPlay();

    long _plays;
    std::FILE* _out;
    long _finished = 0;
    long _wins = 0;
    double _totalGameSeconds = 0;
    std::optional<int> _moneyBefore; // the saved total at the previous line (or the first play's start)
    long _moneyEarned = 0;

    int _lastState = -1;
    double _nextActionTime = 0;
    long _releaseFrame = -1;
    Platform::Vector2 _pressPoint{0, 0};
    int _lastSide = 0;

    std::string _levelName;
    double _playSeconds = 0;
    bool _playRecorded = false;
    std::unique_ptr<BotTrace> _trace;
};

} // namespace Brakka
