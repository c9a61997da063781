#pragma once

#include "app/BotSkill.h"
#include "app/PlayStats.h"
#include "platform/core/MathTypes.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

namespace Brakka {

class BotTrace;

// A built-in player for --autoplay: it presses the screen like a finger does (through the
// engine's pointer queue, so the game's own input path handles every press), with a person's
// reaction time, answers start, finish and advert pages, and prints one line per finished play.
class AutoplayBot {
public:
    // The bot draws its choices from a generator of its own (seeded from seed), so that the
    // game's random numbers are the same whether the bot or a replay presses the screen.
    AutoplayBot(long plays, std::FILE* out, const BotSkill& skill = BotSkill(), std::uint32_t seed = 1);
    ~AutoplayBot();
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    // Looks at the game and queues the presses for the coming frame.
    void BeforeFrame();
    bool Finished() const { return _finished >= _plays && _releaseFrame < 0; }
    void PrintSummary() const;
    // One JSON object per finished play and one for the summary, for scripts (null: none).
    void SetJsonOutput(std::FILE* json) { _json = json; }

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
    void WriteJsonPlay(bool won, int moneyEarned);
    float Random(float min, float max);

    long _plays;
    std::FILE* _out;
    std::FILE* _json = nullptr;
    BotSkill _skill;
    std::mt19937 _random;
    PlayStats _stats;
    int _moneyAtStart = 0;
    long _finished = 0;
    long _wins = 0;
    double _totalGameSeconds = 0;

    int _lastState = -1;
    double _nextActionTime = 0;
    long _releaseFrame = -1;
    Platform::Vector2 _pressPoint{0, 0};
    int _lastSide = 0;

    std::string _levelName;
    int _levelNumber = 0;
    double _playSeconds = 0;
    bool _playRecorded = false;
    std::unique_ptr<BotTrace> _trace;
};

} // namespace Brakka
