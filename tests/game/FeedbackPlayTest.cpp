// The bot plays the first level of the real game in process, pressing the screen like a finger;
// the fight's interface and feedback follow the play: bars, numbers, arrows, progress, sounds.

#include "app/AutoplayBot.h"
#include "app/GameTypes.h"
#include "app/glue/UiPresenter.h"
#include "enemies/EnemyProgressBar.h"
#include "enemies/arrows/ArrowsList.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StartupHooks.h"
#include "platform/render/RenderSystem.h"
#include "presentation/damagetext/DamageTextBuffer.h"
#include "presentation/healthbar/HealthIndicator.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// Runs one bot play of the game scene inside the test process and samples the interface and the
// audio mixer on every tenth frame. FindAll walks the roots of the loaded scenes afresh for each
// sample, so no component pointer is kept across frames in which its object may go away. The
// samples are folded into peaks, one minimum and a mismatch count. These are judged after the
// loop, which ends when the bot finishes or the frame limit is reached.
template <class T> std::vector<T*> FindAll(Platform::World& world) {
    std::vector<T*> found;
    for (const auto& scene : world.Scenes()) {
        for (Platform::GameObject* root : scene->GetRootGameObjects()) {
            for (T* t : root->GetComponentsInChildren<T>(true))
                found.push_back(t);
        }
    }
    return found;
}

class FeedbackPlay : public Testing::EngineTest {
protected:
    FeedbackPlay() : EngineTest(BRAKKA_CONTENT_DIR) {
        GetEngine().AddSystem(std::make_unique<Brakka::UiPresenter>());
        GetEngine().AddSystem(std::make_unique<Platform::RenderSystem>());
        GetEngine().AddSystem(std::make_unique<Platform::AudioSystem>(true));
        Brakka::RegisterGameTypes();
        Platform::StartupHooks::RunAll();
        // The mixer is global to the process, so voices left by an earlier test would be counted
        // in this one's peak. The destructor stops them again for the next test.
        Platform::AudioMixer::Global().StopAll();
    }
    ~FeedbackPlay() override { Platform::AudioMixer::Global().StopAll(); }
};

TEST_F(FeedbackPlay, ABotsPlayDrivesTheBarsNumbersArrowsProgressAndSounds) {
    std::FILE* sink = std::tmpfile();
    Brakka::AutoplayBot bot(1, sink);
    Platform::SceneManager::LoadSceneNow("Game", Platform::LoadSceneMode::Single);
    int mostArrows = 0, mostVoices = 0, mostDefeated = 0, numbersMade = 0;
    // Starts at a full bar, so a play in which no enemy bar is ever seen fails the check below
    // instead of passing.
    float lowestEnemyBar = 1;
    int playerBarMismatches = 0;
    // The limit of 3600 frames, a minute at sixty a second, keeps a stuck bot from hanging the
    // test.
    for (int frame = 0; frame < 60 * 60 && !bot.Finished(); ++frame) {
        // The bot acts before the step, so its input is in place for the frame about to run.
        bot.BeforeFrame();
        StepFrames(1);
        // Frames 0, 10, 20 and so on are sampled, at most 360 in all. Something that lives for
        // fewer than ten frames can be missed.
        if (frame % 10) continue;
        Platform::World& world = GetWorld();
        int arrows = 0;
        // Arrows are added up over all lists before the peak is taken, while the defeated and
        // number counts below keep the largest value of a single component.
        for (auto* list : FindAll<Brakka::ArrowsList>(world))
            arrows += list->ArrowsInUse();
        mostArrows = std::max(mostArrows, arrows);
        mostVoices = std::max(mostVoices, Platform::AudioMixer::Global().VoiceCount());
        for (auto* bar : FindAll<Brakka::EnemyProgressBar>(world))
            mostDefeated = std::max(mostDefeated, bar->Current());
        for (auto* pool : FindAll<Brakka::DamageTextBuffer>(world))
            numbersMade = std::max(numbersMade, pool->CreatedCount());
        for (auto* bar : FindAll<Brakka::HealthIndicator>(world)) {
            const auto* health = bar->_healthSystem.Get();
            if (!health || !bar->_fillImage) continue;
            // Any bar whose owner isn't tagged Player counts as an enemy's.
            if (health->GetGameObject().GetTag() != "Player") {
                lowestEnemyBar = std::min(lowestEnemyBar, bar->_fillImage->GetFillAmount());
            } else if (std::abs(bar->_fillImage->GetFillAmount() - health->Health() / health->MaxHealth()) >
                       1e-4f) {
                // Counted here and checked once at the end, so a lasting drift gives one failure
                // with a total instead of one per sample. With health 30 of 120 the fill has to be
                // within 0.0001 of 0.25.
                ++playerBarMismatches;
            }
        }
    }
    std::fclose(sink);
    EXPECT_TRUE(bot.Finished()) << "the bot finishes level 1 within a minute";
    EXPECT_GT(numbersMade, 0) << "hits pop damage numbers";
    EXPECT_LT(lowestEnemyBar, 0.5f) << "enemy bars drain";
    EXPECT_EQ(playerBarMismatches, 0) << "the player's bar follows its health, regeneration included";
    EXPECT_GT(mostArrows, 0) << "enemies coming in from off-screen get arrows";
    EXPECT_GE(mostDefeated, 3) << "the progress bar counts the defeated";
    EXPECT_GT(mostVoices, 0) << "the fight is heard";
}

} // namespace
