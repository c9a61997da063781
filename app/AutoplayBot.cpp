/*
 * Plays the game unattended by turning what is on screen into queued pointer events. BeforeFrame
 * is the entry point: it first lets go of a finger that is due, feeds any drag in progress, then
 * tracks changes of game state to open and close the books on a play, and finally gives the frame
 * to one handler, adverts and tutorials ahead of the ordinary screens. Handlers act only when
 * Ready allows it, so one gesture and its pause end before the next begins. Presses go through
 * Tap, and each finished play is reported once, as text and, if a file is set, as JSON.
 */
#include "app/AutoplayBot.h"

#include "app/AutoplayShopper.h"
#include "app/BotTrace.h"
#include "app/SceneQueries.h"
#include "app/SuperPunchSight.h"

#include "combat/health/BrakkaHealthSystem.h"
#include "fighters/Unit.h"
#include "flow/GameController.h"
#include "flow/GameState.h"
#include "flow/LevelSequencer.h"
#include "persistence/GameSaver.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <vector>

namespace Brakka {

namespace {
// A finger rests on the glass for a few frames.
constexpr long kPressFrames = 4;
// A hasty player taps at a foe still this far away.
constexpr float kTooEarlyReach = 12.0f;

bool Alive(const Unit& unit) {
    const auto* health = unit.HealthSystem();
    // A unit without a health system counts as dead, so it is not chosen as a target.
    return health && health->IsAlive();
}

// Distances to the closest living enemy on each side, never negative. A side without enemies keeps
// the largest float, so it loses each comparison and lies beyond any reach.
struct Foes {
    float nearestLeft = std::numeric_limits<float>::max();
    float nearestRight = std::numeric_limits<float>::max();
    bool playerFound = false;
};

// Enemies are collected first and measured afterwards, because the player may come later in the
// list than they do. Only the z axis counts: with the player at z 10 and enemies at 7 and 15,
// nearestLeft is 3 and nearestRight is 5.
Foes LookAround() {
    Foes foes;
    Unit* player = nullptr;
    std::vector<Unit*> enemies;
    for (Unit* unit : FindAll<Unit>()) {
        if (!unit->GetGameObject().IsActiveInHierarchy()) continue;
        if (unit->GetGameObject().GetTag() == "Player")
            player = unit;
        else if (unit->GetGameObject().GetTag() == "Enemy" && Alive(*unit))
            enemies.push_back(unit);
    }
    if (!player) return foes;
    foes.playerFound = true;
    const float playerZ = player->GetTransform().GetPosition().z;
    for (Unit* enemy : enemies) {
        const float dz = enemy->GetTransform().GetPosition().z - playerZ;
        if (dz >= 0)
            foes.nearestRight = std::min(foes.nearestRight, dz);
        else
            foes.nearestLeft = std::min(foes.nearestLeft, -dz);
    }
    return foes;
}

// The bonus flag is tested first, and WriteJsonPlay compares against this exact "bonus" text, so
// change both together. Stored levels count from zero: Level 0 gives "level 1".
std::string CurrentLevelName() {
    if (BonusLvlManager::BonusLvlActivated) return "bonus";
    return "level " + std::to_string(LevelSequencer::LevelInfo().Level + 1);
}
} // namespace

// The seed is mixed with a constant so that the bot does not start from the same number the engine
// is given. _random is declared before _shopper and is therefore already seeded when it is handed
// over.
AutoplayBot::AutoplayBot(long plays, std::FILE* out, const BotSkill& skill, std::uint32_t seed)
    : _plays(plays), _out(out), _skill(skill), _random(seed ^ 0x5bd1e995u),
      _shopper(std::make_unique<AutoplayShopper>(out, _random)) {
    if (BotTrace::Wanted()) _trace = std::make_unique<BotTrace>();
}
// Defined here because the header only forward-declares BotTrace and AutoplayShopper, and
// unique_ptr needs the complete types to delete them.
AutoplayBot::~AutoplayBot() = default;

void AutoplayBot::BeforeFrame() {
    if (!Platform::Engine::HasCurrent()) return;
    // Must precede the handlers: Ready stays false while a finger is down, so a late release would
    // cost them this frame.
    ReleaseIfDue();
    FeedPendingPointer();
    const double now = Platform::Time::RealtimeSinceStartup();
    const int state = CurrentGameState();
    // _lastState starts at -1, so the first frame also counts as a change and begins with a
    // reaction pause.
    if (state != _lastState) {
        // Something new on screen: a person takes a moment before reacting to it.
        WaitReaction(now);
        if (_lastState == static_cast<int>(GameState::FinishScreen) &&
            state != static_cast<int>(GameState::Game) && !_playRecorded) {
            // The finish screen has led to the next play (a revive goes back to the fight).
            RecordFinishedPlay();
        }
        if (state == static_cast<int>(GameState::Game) && _lastState != static_cast<int>(GameState::Game)) {
            if (_lastState == static_cast<int>(GameState::FinishScreen)) {
                _revived = true; // a revive continues the play
            } else {
                _playSeconds = 0;
                _revived = false;
                _reward = "none";
                _moneyBefore = GameSaver::Save().Currency; // after any purchase in the shop
                _moneyAtStart = *_moneyBefore;
                _stats.Reset();
                _levelName = CurrentLevelName();
                _levelNumber = LevelSequencer::LevelInfo().Level + 1;
                _playRecorded = false;
            }
        }
        // This happens on each arrival at the finish screen, including a second one after a
        // revive.
        if (state == static_cast<int>(GameState::FinishScreen)) ResetFinishScreenChoices();
        if (state == static_cast<int>(GameState::StartScreen)) _editor = EditorVisit{};
        // Updated last, since the tests above compare the old state with the new one.
        _lastState = state;
    }
    // Only fighting time is added up. A revive does not reset it, so both halves of a revived play
    // count.
    if (state == static_cast<int>(GameState::Game)) {
        _playSeconds += Platform::Time::DeltaTime();
        _stats.Frame();
    }
    if (_trace) _trace->Frame(state);
    _shopper->ReportPurchase();
    if (AnswerAdvertPage(now)) return;
    if (FollowTutorials(now)) return;
    if (state == static_cast<int>(GameState::StartScreen))
        OnStartScreen(now);
    else if (state == static_cast<int>(GameState::Game))
        OnGame(now);
    else if (state == static_cast<int>(GameState::FinishScreen))
        OnFinishScreen(now);
}

void AutoplayBot::OnStartScreen(double now) {
    // Once the requested number of plays is done, no further one is started.
    if (!Ready(now) || Finished()) return;
    if (UseComboEditor(now)) return;
    // Money to spare buys an upgrade first, through the shop's own buttons.
    if (Platform::GameObject* upgrade = _shopper->ChooseAffordableUpgrade()) {
        TapObject(*upgrade, now);
        return;
    }
    const Platform::Vector2 size = Platform::Input::ScreenSize();
    Tap({size.x * 0.5f, size.y * 0.45f});
    WaitReaction(now);
}

void AutoplayBot::OnGame(double now) {
    if (!Ready(now) || LetsItselfLose()) return;
    // A glowing super punch is worth more than the next jab.
    if (LitSuperPunchButton() && TapObjectNamed("SuperPunchButton", now)) return;
    const Foes foes = LookAround();
    if (!foes.playerFound) return;
    // With no living enemy this is the largest float, which fails both reach tests below, so the
    // bot does not punch the air.
    const float nearest = std::min(foes.nearestLeft, foes.nearestRight);
    const bool tooEarly = nearest <= kTooEarlyReach && Random(0, 1) < _skill.tooEarlyChance;
    if (nearest > _skill.attackReach && !tooEarly) return;
    // 1 stands for left and 2 for right; a tie goes to the right.
    int side = foes.nearestLeft < foes.nearestRight ? 1 : 2;
    if (side != _lastSide && _lastSide != 0) {
        // The foe to beat is now on the other side: notice it before turning.
        _lastSide = side;
        WaitReaction(now);
        return;
    }
    _lastSide = side;
    // 3 - side swaps 1 and 2. _lastSide already holds the intended side, so a mistaken tap is not
    // taken for a foe changing sides on the next look.
    if (Random(0, 1) < _skill.wrongSideChance) side = 3 - side;
    const Platform::Vector2 size = Platform::Input::ScreenSize();
    // On a screen 1000 wide, a left tap lands between 100 and 400 and a right tap between 600 and
    // 900, leaving the middle untouched.
    const float x = side == 1 ? size.x * Random(0.1f, 0.4f) : size.x * Random(0.6f, 0.9f);
    Tap({x, size.y * Random(0.25f, 0.6f)});
    _nextActionTime = now + Random(_skill.tapIntervalMin, _skill.tapIntervalMax);
}

// Returns true for as long as an advert is up, whether or not anything was tapped, so that
// BeforeFrame leaves the screens beneath it alone.
bool AutoplayBot::AnswerAdvertPage(double now) {
    SceneQueries& scene = SceneQueries::Current();
    if (scene.Find("Page")) {
        // The ad network's full-screen page: its close button shows once the countdown allows; a
        // rewarded video is watched to its end, or it pays nothing.
        if (Ready(now) && !RewardedVideoRunning()) TapObjectNamed("CloseButton", now);
        return true;
    }
    if (!scene.Find("FakeAdsScreen")) return false;
    if (!Ready(now)) return true;
    // A person skips the advert as soon as it lets them, and takes a rewarded video's reward.
    if (TapObjectNamed("CloseInterstitialButton", now) || TapObjectNamed("RecieveRewardButton", now) ||
        TapObjectNamed("CloseRVButton", now)) {
        return true;
    }
    return true;
}

bool AutoplayBot::TapObjectNamed(const char* name, double now) {
    Platform::GameObject* object = SceneQueries::Current().Find(name);
    return object && TapObject(*object, now);
}

bool AutoplayBot::TapObject(Platform::GameObject& object, double now) {
    auto* rect = object.GetComponent<Platform::RectTransform>();
    // False means that nothing was queued and no pause was set, so the caller can try another
    // button.
    if (!rect) return false;
    // A button that showed this frame is placed at the next layout; a person presses it where it is drawn.
    if (Platform::UiSystem* ui = Platform::UiSystem::Current()) ui->UpdateLayout();
    Platform::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre: (100, 200) and
    // (300, 260) give (200, 230).
    Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    WaitReaction(now);
    return true;
}

// Callers check Ready first: a second tap before the release would overwrite _pressPoint and
// _releaseFrame, and the first press would lose its own release.
void AutoplayBot::Tap(Platform::Vector2 screenPoint) {
    if (_trace) _trace->Tap(screenPoint);
    _pressPoint = screenPoint;
    Platform::Input::QueuePointer({1, Platform::PointerPhase::Down, screenPoint});
    _releaseFrame = Platform::Time::FrameCount() + kPressFrames;
}

void AutoplayBot::ReleaseIfDue() {
    // -1 means no finger is down. A tap at frame 100 is released at frame 104.
    if (_releaseFrame < 0 || Platform::Time::FrameCount() < _releaseFrame) return;
    Platform::Input::QueuePointer({1, Platform::PointerPhase::Up, _pressPoint});
    _releaseFrame = -1;
}

void AutoplayBot::WaitReaction(double now) {
    // The pause counts from the time passed in, so a caller can hand in a later moment to wait out
    // a longer gesture.
    _nextActionTime = now + Random(_skill.reactionMin, _skill.reactionMax);
}

float AutoplayBot::Random(float min, float max) {
    return std::uniform_real_distribution<float>(min, max)(_random);
}

// Called on leaving the finish screen, before the next play resets the figures. _playRecorded
// keeps the same play from being counted twice.
void AutoplayBot::RecordFinishedPlay() {
    _playRecorded = true;
    ++_finished;
    const bool won = GameController::HasPlayerWon;
    if (won) ++_wins;
    _totalGameSeconds += _playSeconds;
    // Earned is what this play brought in (its drops and its reward); the shop's purchases
    // between plays have lines of their own.
    const int total = GameSaver::Save().Currency;
    // A saved total of 120 at the start and 300 now gives 180. If no start was noted, the fallback
    // makes it 0.
    const int earned = total - _moneyBefore.value_or(total);
    _moneyEarned += earned;
    std::fprintf(_out, "play %ld: %s, %s, %.2f s, money earned %d, total %d, %s, reward %s\n", _finished,
                 _levelName.c_str(), won ? "won" : "lost", _playSeconds, earned, total,
                 _revived ? "revived" : "no revive", _reward);
    // Flushed per play, so a script reading a pipe sees the line at once.
    std::fflush(_out);
    WriteJsonPlay(won, GameSaver::Save().Currency - _moneyAtStart);
}

void AutoplayBot::WriteJsonPlay(bool won, int moneyEarned) {
    if (!_json) return;
    // "level" is either the string "bonus" or a number, so readers must accept both types.
    nlohmann::json line = {
        {"play", _finished},
        {"level", _levelName == "bonus" ? nlohmann::json("bonus") : nlohmann::json(_levelNumber)},
        {"skill", _skill.name},
        {"won", won},
        {"seconds", _playSeconds},
        {"damage_taken", _stats.DamageTaken()},
        {"enemies_beaten", _stats.EnemiesBeaten()},
        {"combos_landed", _stats.CombosLanded()},
        {"money_earned", moneyEarned},
        {"money", GameSaver::Save().Currency}};
    std::fprintf(_json, "%s\n", line.dump().c_str());
    std::fflush(_json);
}

// Losses are not counted separately but derived: 10 plays with 7 wins print 3 lost.
void AutoplayBot::PrintSummary() const {
    std::fprintf(
        _out, "summary: %ld plays, %ld won, %ld lost, %.2f s of game time, money earned %ld, total %d\n",
        _finished, _wins, _finished - _wins, _totalGameSeconds, _moneyEarned, GameSaver::Save().Currency);
    std::fflush(_out);
    if (!_json) return;
    const nlohmann::json summary = {{"summary", true},
                                    {"plays", _finished},
                                    {"won", _wins},
                                    {"seconds", _totalGameSeconds},
                                    {"money", GameSaver::Save().Currency}};
    std::fprintf(_json, "%s\n", summary.dump().c_str());
    std::fflush(_json);
}

} // namespace Brakka
