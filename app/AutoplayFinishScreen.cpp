// How the bot answers the finish screens: a person revives now and then, sometimes takes a bonus
// level when offered, and sometimes stops the wheel and watches the video for the bigger reward.

#include "app/AutoplayBot.h"
#include "app/SceneQueries.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

#include <cstdlib>
#include <string>

namespace Brakka {

namespace {
constexpr float kReviveChance = 0.7f;
constexpr float kBonusChance = 0.5f;
constexpr float kWheelChance = 0.5f;
// How long a person waits for a pressed button to have an effect before pressing it again.
constexpr float kPatience = 8.0f;
// A rewarded video runs about ten seconds; pressing again meanwhile would ask for a second one.
constexpr float kVideoPatience = 14.0f;

// For pictures of the finish screens (BRAKKA_BOT_POSE=win or lose): the bot answers nothing there.
bool StaysOnFinishScreen() {
    return std::getenv("BRAKKA_BOT_POSE") != nullptr;
}

bool Visible(const char* name) {
    return SceneQueries::Current().Find(name) != nullptr;
}
} // namespace

bool AutoplayBot::LetsItselfLose() {
    const char* pose = std::getenv("BRAKKA_BOT_POSE");
    return pose && std::string(pose) == "lose";
}

bool AutoplayBot::RewardedVideoRunning() {
    const Platform::GameObject* countdown = SceneQueries::Current().Find("Countdown");
    const auto* text = countdown ? countdown->GetComponent<Platform::Text>() : nullptr;
    return text && text->GetText().rfind("Reward in", 0) == 0;
}

void AutoplayBot::ResetFinishScreenChoices() {
    _choices = Choices{};
}

bool AutoplayBot::AnswerOffer(const char* take, const char* decline, float chance, bool& decided, bool& taken,
                              double now) {
    if (!Visible(take)) return false;
    if (!decided) {
        decided = true;
        taken = Random(0, 1) < chance;
    }
    if (!TapObjectNamed(taken ? take : decline, now)) return false;
    _nextActionTime = now + (taken ? kVideoPatience : kPatience);
    return true;
}

bool AutoplayBot::AnswerRevive(double now) {
    return AnswerOffer("ReviveButton", "NoReviveButton", kReviveChance, _choices.reviveDecided,
                       _choices.revive, now);
}

bool AutoplayBot::AnswerReward(double now) {
    if (!AnswerOffer("MultiplierButton", "TakeRewardButton", kWheelChance, _choices.wheelDecided,
                     _choices.wheel, now)) {
        return false;
    }
    _reward = _choices.wheel ? "video" : "plain";
    if (!_choices.wheel) _nextActionTime = now; // the plain reward is there at once
    return true;
}

void AutoplayBot::OnFinishScreen(double now) {
    if (!Ready(now) || Finished() || StaysOnFinishScreen()) return;
    if (AnswerRevive(now) || AnswerComboPopups(now)) return;
    // A bonus level taken ends the screen: the plain reward is paid as the play ends.
    if (AnswerOffer("BonusRVButton", "NoBonusButton", kBonusChance, _choices.bonusDecided, _choices.bonus,
                    now) ||
        AnswerOffer("FreeBonusButton", "SkipBonusButton", kBonusChance, _choices.freeBonusDecided,
                    _choices.freeBonus, now)) {
        if (_choices.bonus || _choices.freeBonus) _reward = "plain";
        return;
    }
    if (AnswerReward(now)) return;
    if (TapObjectNamed("NextButton", now)) {
        _nextActionTime = now + kPatience;
    } else if (TapObjectNamed("RestartButton", now)) {
        _reward = "consolation";
        _nextActionTime = now + kPatience;
    }
}

} // namespace Brakka
