// The game scene's touch area takes a press anywhere on the screen once a level is being played.

#include "app/GameTypes.h"
#include "fighters/input/InputHandler.h"
#include "flow/GameState.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StartupHooks.h"
#include "platform/render/RenderSystem.h"
#include "tests/support/EngineTest.h"

#include <memory>
#include <vector>

namespace {

using Area = Brakka::InputHandler::InputArea;

// Fixture that loads nothing itself: the test sets the screen size before it loads the scene, then
// steps to the state it needs.
class TouchArea : public Testing::EngineTest {
protected:
    TouchArea() : EngineTest(BRAKKA_CONTENT_DIR) {
        GetEngine().AddSystem(std::make_unique<Platform::RenderSystem>());
        GetEngine().AddSystem(std::make_unique<Platform::AudioSystem>(true));
        Brakka::RegisterGameTypes();
        Platform::StartupHooks::RunAll();
    }
    int State() {
        Brakka::GameStateController* found = nullptr;
        // Walks down from the root objects of each loaded scene. With no controller the result is
        // -1, so StepUntilState goes on waiting.
        for (const auto& scene : GetWorld().Scenes()) {
            for (Platform::GameObject* root : scene->GetRootGameObjects()) {
                if (auto* c = root->GetComponentInChildren<Brakka::GameStateController>()) found = c;
            }
        }
        return found ? found->GetIntState() : -1;
    }
    void StepUntilState(Brakka::GameState state) {
        // At most 600 steps, so a state that never comes ends in a failed check and not in an
        // endless loop.
        for (int i = 0; i < 600 && State() != static_cast<int>(state); ++i)
            StepFrames(1);
        ASSERT_EQ(State(), static_cast<int>(state));
    }
};

TEST_F(TouchArea, TheGameScreenTakesPressesEverywhere) {
    Platform::Input::SetScreenSize({720, 1280});
    Platform::SceneManager::LoadSceneNow("Game", Platform::LoadSceneMode::Single);
    StepUntilState(Brakka::GameState::StartScreen);
    StepSeconds(0.5f); // the fade clears
    Tap({360, 640});
    StepUntilState(Brakka::GameState::Game);
    struct Case {
        Platform::Vector2 position;
        Area area;
    };
    // The ends of both side edges, one pixel in, and the two sides of the middle: 720 / 2 = 360,
    // so x = 359 is still left and x = 360 is already right.
    const Case cases[] = {{{1, 1}, Area::Left},      {{1, 1279}, Area::Left}, {{359, 640}, Area::Left},
                          {{360, 640}, Area::Right}, {{719, 1}, Area::Right}, {{719, 1279}, Area::Right}};
    std::vector<Area> heard;
    // Subscribed after the tap that started the level, so only the taps of the cases are counted.
    Brakka::InputHandler::OnInputDown().Subscribe(this, [&heard](Area area) { heard.push_back(area); });
    for (const Case& c : cases) {
        Tap(c.position);
        EXPECT_EQ(Brakka::InputHandler::LastInput(), c.area) << c.position.x << ", " << c.position.y;
    }
    Brakka::InputHandler::OnInputDown().Unsubscribe(this);
    // LastInput keeps its old value when a press is missed: a lost second Left tap would still
    // read Left. The count shows that each tap was heard exactly once.
    EXPECT_EQ(heard.size(), std::size(cases));
}

} // namespace
