#pragma once

#include "app/BotSkill.h"
#include "app/PlayStats.h"
#include "platform/core/Input.h"
#include "platform/core/MathTypes.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Platform {
class GameObject;
}

namespace Brakka {

class AutoplayShopper;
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
    // The finish screens' offers, answered from seeded choices (AutoplayFinishScreen.cpp).
    bool AnswerOffer(const char* take, const char* decline, float chance, bool& decided, bool& taken,
                     double now);
    bool AnswerRevive(double now);
    bool AnswerReward(double now);
    // Combo pop-ups of the win screen (AutoplayCombos.cpp).
    bool AnswerComboPopups(double now);
    // The combo editor on the start screen: opened now and then, a new combo dragged into a slot.
    bool UseComboEditor(double now);
    bool DragIntoSequence(double now);
    // An editor tutorial's screen: the bot does what it asks (AutoplayCombos.cpp).
    bool FollowEditorTutorial(double now);
    void ReportEditorTutorial();
    void Drag(Platform::Vector2 from, Platform::Vector2 to);
    void FeedPendingPointer();
    // The lessons' screens, followed as a new player would (AutoplayTutorials.cpp).
    bool FollowTutorials(double now);
    void ResetFinishScreenChoices();
    // For a picture of the lose screen: the bot taps to start and then lets the enemies win.
    static bool LetsItselfLose();
    // The network's page counts down to a rewarded video's reward.
    static bool RewardedVideoRunning();
    bool AnswerAdvertPage(double now);
    bool TapObjectNamed(const char* name, double now);
    bool TapObject(Platform::GameObject& object, double now);
    void Tap(Platform::Vector2 screenPoint);

public:
    static Platform::Vector2 CentreOf(Platform::GameObject& object);

private:
    void ReleaseIfDue();
    bool Ready(double now) const {
        return now >= _nextActionTime && _releaseFrame < 0 && _pendingPointer.empty();
    }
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
    std::optional<int> _moneyBefore; // the saved total when the play began
    long _moneyEarned = 0;

    int _lastState = -1;
    double _nextActionTime = 0;
    long _releaseFrame = -1;
    Platform::Vector2 _pressPoint{0, 0};
    int _lastSide = 0;

    std::string _levelName;
    int _levelNumber = 0;
    double _playSeconds = 0;
    bool _playRecorded = false;
    // This play's answers on its finish screens.
    struct Choices {
        bool reviveDecided = false, revive = false;
        bool bonusDecided = false, bonus = false;
        bool freeBonusDecided = false, freeBonus = false;
        bool wheelDecided = false, wheel = false;
        bool comboDecided = false, combo = false;
    } _choices;
    // This start screen's visit to the combo editor.
    struct EditorVisit {
        bool decided = false, open = false, dragged = false;
        int combo = -1, slot = -1;
        bool tutorialReported = false;
    } _editor;
    struct PendingPointer {
        long frame;
        Platform::PointerEvent event;
    };
    std::vector<PendingPointer> _pendingPointer;
    bool _revived = false;
    std::uint64_t _lessonShown = 0; // the lesson screen on show, by instance

    const char* _reward = "none";
    std::unique_ptr<BotTrace> _trace;
    std::unique_ptr<AutoplayShopper> _shopper;
};

} // namespace Brakka
