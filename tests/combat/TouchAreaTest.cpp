/*
 * Loads the game's real Game scene and taps points across a 720 x 1280 screen, checking that each
 * tap is reported once and on the proper side.
 */
#include "platform/core/SceneManager.h"
#include "tests/combat/CombatTest.h"

#include <vector>

using namespace Platform;
using Area = Brakka::InputHandler::InputArea;

namespace {

// The game's own scene: its touch area must take a press anywhere on the screen.
class TouchAreaTest : public Testing::CombatTest {
protected:
    TouchAreaTest() : CombatTest(BRAKKA_CONTENT_DIR) {}
};

TEST_F(TouchAreaTest, TheGameScreenTakesPressesEverywhere) {
    Input::SetScreenSize({720, 1280});
    SceneManager::LoadSceneNow("Game", LoadSceneMode::Single);
    StepFrames(1);
    struct Case {
        Vector2 position;
        Area area;
    };
    // The halves meet at x = 720 / 2 = 360: 359 is still left, 360 already right. The other points
    // lie one pixel inside the corners, where a touch area that is too small would miss them.
    const Case cases[] = {{{1, 1}, Area::Left},      {{1, 1279}, Area::Left}, {{359, 640}, Area::Left},
                          {{360, 640}, Area::Right}, {{719, 1}, Area::Right}, {{719, 1279}, Area::Right}};
    std::vector<Area> heard;
    Brakka::InputHandler::OnInputDown().Subscribe(this, [&heard](Area area) { heard.push_back(area); });
    for (const Case& c : cases) {
        Tap(c.position);
        EXPECT_EQ(Brakka::InputHandler::LastInput(), c.area) << c.position.x << ", " << c.position.y;
    }
    Brakka::InputHandler::OnInputDown().Unsubscribe(this);
    // A tap heard twice, or not at all, would change the count even if LastInput were right.
    EXPECT_EQ(heard.size(), std::size(cases));
}

} // namespace
