/*
 * Renders a UI image with various fill settings and judges the result by its pixels. Each table
 * row pairs one setting with the area it should light and points inside and outside it; a single
 * parameterized test builds, renders and checks every row. Separate tests cover the limits of the
 * amount, a fill on a turned element and a sprite that keeps its proportions. Pixel y counts
 * upward from the bottom of the screen.
 */
#include "platform/ui/Sprite.h"
#include "platform/ui/UiImage.h"
#include "tests/ui/UiTest.h"

#include <vector>

using namespace Platform;

namespace Testing {
namespace {

// The image covers pixels 50..149 on both axes of the 200 x 200 screen.
struct FillCase {
    const char* name;
    FillMethod method;
    // Where the fill starts, read according to the method: 0 is left for Horizontal, the
    // bottom-left corner for Radial90 and the bottom for the others; 1 is right, and 2 is top for
    // Radial360.
    int origin;
    bool clockwise;
    float amount;
    int litPixels; // of the 10 000
    // Probe points keep a little away from the fill's edge so rounding cannot flip them: 0.3 from
    // the left lights columns 50..79, probed at 78 and 82.
    std::vector<std::pair<int, int>> lit;
    std::vector<std::pair<int, int>> dark;
};

// GoogleTest finds this overload through the namespace of FillCase and prints the name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class ImageFillTest : public UiTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, PaintsTheFilledPartOnly) {
    const FillCase& c = GetParam();
    Canvas& canvas = MakeCanvas();
    UiImage& image = MakeUiImage("Fill", canvas.GetTransform(), {0, 0}, {100, 100});
    image.SetType(ImageType::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);

    const Image frame = Render();
    // Allows 150 pixels either way for the edge of the fill. The count cannot tell one side from
    // the other, so the points below pin down the place.
    EXPECT_NEAR(CountLit(frame), c.litPixels, 10000 * 0.015) << c.name;
    for (auto [x, y] : c.lit)
        EXPECT_TRUE(IsLit(frame, x, y)) << c.name << " at " << x << "," << y;
    for (auto [x, y] : c.dark)
        EXPECT_FALSE(IsLit(frame, x, y)) << c.name << " at " << x << "," << y;
}

// Expected counts are the amount times 10 000. For radial fills this works because the sweeps end
// on symmetry lines of the square: an eighth of a turn cuts off a triangle of 50 * 50 / 2 = 1250
// pixels. A twelfth would light about 722, not 833, so other angles need their area worked out.
// Names become test name suffixes and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    ::testing::Values(
        FillCase{"HorizontalFromLeft",
                 FillMethod::Horizontal,
                 0,
                 true,
                 0.3f,
                 3000,
                 {{52, 100}, {78, 100}},
                 {{82, 100}, {148, 100}}},
        FillCase{"HorizontalFromRight",
                 FillMethod::Horizontal,
                 1,
                 true,
                 0.25f,
                 2500,
                 {{148, 60}, {127, 60}},
                 {{122, 60}, {52, 60}}},
        FillCase{"VerticalFromBottom",
                 FillMethod::Vertical,
                 0,
                 true,
                 0.5f,
                 5000,
                 {{100, 52}, {100, 97}},
                 {{100, 103}}},
        FillCase{"HorizontalEmpty", FillMethod::Horizontal, 0, true, 0.0f, 0, {}, {{52, 100}}},
        // Clockwise from the bottom ray: the bottom-left quarter first.
        FillCase{"Radial360QuarterClockwise",
                 FillMethod::Radial360,
                 0,
                 true,
                 0.25f,
                 2500,
                 {{60, 60}, {95, 55}},
                 {{140, 60}, {60, 140}, {140, 140}}},
        FillCase{"Radial360QuarterCounterClockwise",
                 FillMethod::Radial360,
                 0,
                 false,
                 0.25f,
                 2500,
                 {{140, 60}},
                 {{60, 60}, {60, 140}, {140, 140}}},
        FillCase{"Radial360HalfFromTopClockwise",
                 FillMethod::Radial360,
                 2,
                 true,
                 0.5f,
                 5000,
                 {{140, 140}, {140, 60}},
                 {{60, 140}, {60, 60}}},
        FillCase{"Radial360EighthFromRight",
                 FillMethod::Radial360,
                 1,
                 false,
                 0.125f,
                 1250,
                 {{145, 110}},
                 {{145, 90}, {110, 145}}},
        FillCase{"Radial360Full",
                 FillMethod::Radial360,
                 0,
                 true,
                 1.0f,
                 10000,
                 {{51, 51}, {148, 148}, {100, 60}},
                 {{45, 100}}},
        // The half-turn pivots on the middle of its origin edge, sweeping from the left when clockwise.
        FillCase{"Radial180HalfFromBottom",
                 FillMethod::Radial180,
                 0,
                 true,
                 0.5f,
                 5000,
                 {{60, 100}, {95, 140}},
                 {{140, 100}, {105, 140}}},
        FillCase{"Radial180FullFromBottom",
                 FillMethod::Radial180,
                 0,
                 false,
                 1.0f,
                 10000,
                 {{51, 148}, {148, 148}},
                 {}},
        // Pivoting on the bottom-left corner, clockwise from straight up: above the diagonal.
        FillCase{"Radial90HalfFromBottomLeft",
                 FillMethod::Radial90,
                 0,
                 true,
                 0.5f,
                 5000,
                 {{60, 140}},
                 {{140, 60}}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(UiTest, FillAmountIsKeptBetweenZeroAndOne) {
    Canvas& canvas = MakeCanvas();
    UiImage& image = MakeUiImage("Fill", canvas.GetTransform(), {0, 0}, {100, 100});
    image.SetFillAmount(1.4f);
    EXPECT_EQ(image.GetFillAmount(), 1.0f);
    image.SetFillAmount(-0.2f);
    EXPECT_EQ(image.GetFillAmount(), 0.0f);
}

TEST_F(UiTest, RotatedRadialFillTurnsWithItsElement) {
    // A half radial fill turned 180 degrees about z shows on the other side, as the multiplier
    // wheel's sections do.
    Canvas& canvas = MakeCanvas();
    UiImage& image = MakeUiImage("Section", canvas.GetTransform(), {0, 0}, {100, 100});
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    // The direction is left at its default. The checks need the unturned fill to light the right
    // half, as Radial360HalfFromTopClockwise does, so that the turn brings it to the left.
    image.SetFillOrigin(2);
    image.SetFillAmount(0.5f);
    image.GetTransform().SetLocalEulerAngles({0, 0, 180});
    const Image frame = Render();
    EXPECT_TRUE(IsLit(frame, 60, 100));
    EXPECT_FALSE(IsLit(frame, 140, 100));
}

// The 40 x 20 picture grows by the smaller of 100 / 40 and 100 / 20, so 2.5 times, to 100 x 50.
// Centred, it fills rows 75..124, which leaves y 140 in the empty band.
TEST_F(UiTest, PreservedAspectFitsTheSpriteInsideItsRectangle) {
    auto picture = std::make_shared<Image>(MakeImage(40, 20, {1, 1, 1, 1}));
    Canvas& canvas = MakeCanvas();
    UiImage& image = MakeUiImage("Wide", canvas.GetTransform(), {0, 0}, {100, 100});
    image.SetSprite(std::make_shared<Sprite>("wide", picture));
    image.SetPreserveAspect(true);
    const Image frame = Render();
    EXPECT_EQ(CountLit(frame), 100 * 50);
    EXPECT_TRUE(IsLit(frame, 100, 100));
    EXPECT_FALSE(IsLit(frame, 100, 140));
}

} // namespace
} // namespace Testing
