// The game's multiplier wheel as the content lays it out: the borders stored with each section
// are the ones the design-time rule derives from the section's turn, and they tile the arrow's
// swing without overlaps.

#include "app/GameTypes.h"
#include "economy/multiplier/MultiplierSections.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StartupHooks.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Fixture for reading the wheel out of the loaded scene. The test steps no frame after loading, so
// it compares the values as the load left them.
class WheelContent : public Testing::EngineTest {
protected:
    WheelContent() : EngineTest(BRAKKA_CONTENT_DIR) {
        GetEngine().AddSystem(std::make_unique<Platform::RenderSystem>());
        GetEngine().AddSystem(std::make_unique<Platform::AudioSystem>(true));
        Brakka::RegisterGameTypes();
        Platform::StartupHooks::RunAll();
    }
};

TEST_F(WheelContent, StoredBordersFollowTheDesignRuleAndTileTheSwing) {
    Platform::SceneManager::LoadSceneNow("Game", Platform::LoadSceneMode::Single);
    Brakka::MultiplierSections* wheel = nullptr;
    for (const auto& scene : GetWorld().Scenes()) {
        for (Platform::GameObject* root : scene->GetRootGameObjects()) {
            // The argument true lets the search reach inactive objects too, so the wheel is found
            // even while its screen is hidden.
            if (auto* found = root->GetComponentInChildren<Brakka::MultiplierSections>(true)) wheel = found;
        }
    }
    ASSERT_NE(wheel, nullptr);
    std::vector<Platform::Vector2> borders;
    std::vector<int> multipliers;
    for (const Brakka::SectionGroup& group : wheel->_sections) {
        for (const Brakka::MultiplierSection& section : group.Sections()) {
            ASSERT_NE(section.SectionImage(), nullptr);
            EXPECT_EQ(section.SectionImage()->GetFillMethod(), Platform::FillMethod::Radial180);
            // Works the borders out again from the image's turn and the size shared by its group.
            // A section turned in the scene without new stored borders fails here.
            const Platform::Vector2 expected = Brakka::MultiplierSection::BordersFor(
                section.SectionImage()->GetTransform().GetEulerAngles(), group.SectionSize());
            EXPECT_NEAR(section.Borders().x, expected.x, 0.01f);
            EXPECT_NEAR(section.Borders().y, expected.y, 0.01f);
            borders.push_back(section.Borders());
            multipliers.push_back(section.Multiplier());
        }
    }
    // Stops the test on a short list: max_element on an empty one would give an end iterator that
    // must not be read, and the loop below would pass without comparing anything.
    ASSERT_GE(borders.size(), 5u);
    EXPECT_GT(*std::max_element(multipliers.begin(), multipliers.end()), 2);
    // Sorted by lower border, since the groups need not list their sections in the order of the
    // swing.
    std::sort(borders.begin(), borders.end(), [](auto a, auto b) { return a.x < b.x; });
    // Each section must start where the one before it ends. For example, (-90, -54) followed by
    // (-54, -18) passes, while a start at -50 leaves a gap and one at -60 overlaps; both fail.
    for (std::size_t i = 1; i < borders.size(); ++i)
        EXPECT_NEAR(borders[i].x, borders[i - 1].y, 0.01f) << "sections meet without gaps";
}

} // namespace
