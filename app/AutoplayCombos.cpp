// How the bot answers combo progression: it takes a newly unlocked combo's pop-up and now and
// then watches the video that unlocks an offered combo.

#include "app/AutoplayBot.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

#include <cstdio>

namespace Brakka {

namespace {
constexpr float kComboVideoChance = 0.5f;
} // namespace

bool AutoplayBot::AnswerComboPopups(double now) {
    if (Platform::GameObject* name = Platform::Engine::Current().GetWorld().Find("UnlockedComboName")) {
        const auto* text = name->GetComponent<Platform::Text>();
        if (text && TapObjectNamed("ComboOkButton", now)) {
            std::fprintf(_out, "combo unlocked: %s\n", text->GetText().c_str());
            std::fflush(_out);
            return true;
        }
    }
    return AnswerOffer("ComboRVButton", "NoComboButton", kComboVideoChance, _choices.comboDecided,
                       _choices.combo, now);
}

} // namespace Brakka
