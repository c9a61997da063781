/*
 * Checks where UI elements land on screen when a canvas scales, a parent resizes, a group arranges
 * its children or a slider moves its fill. Most tests set properties, run the layout pass and
 * compare the resulting rectangles with ones worked out by hand. The slider test also feeds
 * pointer input, and the last test renders a canvas through a projection function.
 */
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Slider.h"
#include "tests/ui/UiTest.h"

using namespace Platform;

namespace Testing {
namespace {

class LayoutTest : public UiTest {
protected:
    // Bottom-left and top-right screen corners of an element.
    static std::pair<Vector2, Vector2> ScreenRect(const RectTransform& rect) {
        // Corners 0 and 2 are opposite each other, so the two describe an unrotated element
        // completely; a rotated one would need all four.
        Vector3 c[4];
        rect.GetWorldCorners(c);
        return {Vector2(c[0]), Vector2(c[2])};
    }
    // Setting the size alone moves nothing that a test could read: the layout pass has to run
    // before rectangles are compared.
    void Resize(Vector2 screen) {
        Input::SetScreenSize(screen);
        Ui().UpdateLayout();
    }
};

TEST_F(LayoutTest, CanvasScaleFollowsTheReferenceResolution) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    Canvas& canvas = MakeCanvas();
    canvas.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution({1080, 1920});
    // Match 0 takes the width ratio and 1 the height ratio: 1080 / 1920 = 0.5625. In between, the
    // blend is geometric: 2160 x 960 gives ratios 2 and 0.5, and halfway is 1.0, where a plain
    // average would give 1.25.
    for (const Case& c : {Case{{540, 960}, 0, 0.5f}, Case{{1080, 1080}, 1, 0.5625f}, Case{{1080, 1080}, 0, 1},
                          Case{{2160, 960}, 0.5f, 1.0f}}) {
        canvas.SetMatchWidthOrHeight(c.match);
        EXPECT_FLOAT_EQ(canvas.ScaleFactorFor(c.screen), c.scale) << c.screen.x << "x" << c.screen.y;
    }
    // Both ratios are 0.5 here, so the match value left over from the loop does not matter. The
    // canvas measures itself in reference units: 540 / 0.5 = 1080.
    Resize({540, 960});
    EXPECT_EQ(canvas.GetComponent<RectTransform>()->GetSize(), Vector2(1080, 1920));
}

TEST_F(LayoutTest, AnchorsAndMarginsFollowTheParentWhenTheScreenChanges) {
    Canvas& canvas = MakeCanvas();
    RectTransform& stretched = MakeRect("Stretched", canvas.GetTransform(), {0, 0}, {0, 0});
    stretched.SetAnchorMin({0, 0});
    stretched.SetAnchorMax({1, 1});
    stretched.SetOffsetMin({10, 20});
    stretched.SetOffsetMax({-30, -40});
    RectTransform& corner = MakeRect("Corner", canvas.GetTransform(), {0, 0}, {20, 20});
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({-5, -5});
    Ui().UpdateLayout();
    // The maximum offset counts from the top-right anchor, so negative values go inward: 200 - 30
    // = 170 and 200 - 40 = 160. The corner element hangs by its top-right pivot at 195 and reaches
    // 20 back to 175.
    EXPECT_EQ(ScreenRect(stretched), std::make_pair(Vector2(10, 20), Vector2(170, 160)));
    EXPECT_EQ(ScreenRect(corner), std::make_pair(Vector2(175, 175), Vector2(195, 195)));

    Resize({400, 300});
    EXPECT_EQ(ScreenRect(stretched), std::make_pair(Vector2(10, 20), Vector2(370, 260)));
    EXPECT_EQ(ScreenRect(corner), std::make_pair(Vector2(375, 275), Vector2(395, 295)));
    EXPECT_EQ(corner.GetAnchoredPosition(), Vector2(-5, -5));
    EXPECT_EQ(stretched.GetOffsetMin(), Vector2(10, 20));
}

TEST_F(LayoutTest, VerticalGroupStacksActiveChildrenFromTheTop) {
    Canvas& canvas = MakeCanvas();
    RectTransform& column = MakeRect("Column", canvas.GetTransform(), {0, 0}, {100, 200}); // 50..150, 0..200
    auto* group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group->SetPadding({5, 5, 10, 0});
    group->SetSpacing(4);
    group->SetChildAlignment(TextAlignment::Top);
    RectTransform& a = MakeRect("A", column.GetTransform(), {0, 0}, {40, 30});
    RectTransform& hidden = MakeRect("Hidden", column.GetTransform(), {0, 0}, {40, 30});
    RectTransform& b = MakeRect("B", column.GetTransform(), {0, 0}, {60, 20});
    hidden.GetGameObject().SetActive(false);
    Ui().UpdateLayout();
    // A starts below the top padding, at 200 - 10 = 190. B starts 4 under A's bottom edge, at 156.
    // Had the hidden child kept its place, B would start at 122.
    EXPECT_EQ(ScreenRect(a), std::make_pair(Vector2(80, 160), Vector2(120, 190)));
    EXPECT_EQ(ScreenRect(b), std::make_pair(Vector2(70, 136), Vector2(130, 156)));

    // Controlling and expanding the width stretches every child across the padding.
    group->SetChildControlWidth(true);
    group->SetChildForceExpandWidth(true);
    Ui().UpdateLayout();
    EXPECT_EQ(ScreenRect(b).first.x, 55);
    EXPECT_EQ(ScreenRect(b).second.x, 145);
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareRoomWhenItExpands) {
    Canvas& canvas = MakeCanvas();
    RectTransform& row = MakeRect("Row", canvas.GetTransform(), {0, 0}, {200, 50});
    auto* group = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildControlWidth(true);
    group->SetChildForceExpandWidth(true);
    RectTransform& a = MakeRect("A", row.GetTransform(), {0, 0}, {20, 50});
    RectTransform& b = MakeRect("B", row.GetTransform(), {0, 0}, {50, 50});
    Ui().UpdateLayout();
    // 200 - 10 spacing - 70 of children leaves 120, 60 more each.
    EXPECT_EQ(ScreenRect(a), std::make_pair(Vector2(0, 75), Vector2(80, 125)));
    // B is 50 + 60 = 110 wide and starts after A's 80 and the spacing, so it ends exactly at the
    // row's right edge.
    EXPECT_EQ(ScreenRect(b), std::make_pair(Vector2(90, 75), Vector2(200, 125)));
}

TEST_F(LayoutTest, SliderClampsItsValueAndStretchesItsFill) {
    Canvas& canvas = MakeCanvas();
    RectTransform& track = MakeRect("Track", canvas.GetTransform(), {0, 0}, {100, 20}); // x 50..150
    // The pointer input below lands on this child image and bubbles up to the slider on the track.
    MakeUiImage("Hit", track.GetTransform(), {0, 0}, {100, 20});
    RectTransform& fill = MakeRect("Fill", track.GetTransform(), {0, 0}, {0, 0});
    auto* slider = track.GetGameObject().AddComponent<Slider>();
    slider->SetFillRect(&fill);
    slider->SetMinValue(10);
    slider->SetMaxValue(20);
    std::vector<float> reported;
    // Added after the range is set, so the list holds only what the SetValue calls report: the
    // repeated 15 is silent, and 25 arrives clamped to 20.
    slider->OnValueChanged().AddListener([&](float v) { reported.push_back(v); });

    slider->SetValue(15);
    slider->SetValue(15);
    slider->SetValue(25);
    EXPECT_EQ(reported, (std::vector<float>{15, 20}));
    // (12.5 - 10) / 10 = 0.25, so the fill covers 25 of the track's 100 pixels. It was made with
    // no size, so all of it comes from stretching.
    slider->SetValue(12.5f);
    Ui().UpdateLayout();
    EXPECT_FLOAT_EQ(slider->GetNormalizedValue(), 0.25f);
    EXPECT_EQ(ScreenRect(fill), std::make_pair(Vector2(50, 90), Vector2(75, 110)));

    // Switching this on rounds the current value at once, with 12.5 going up to 13.
    slider->SetWholeNumbers(true);
    EXPECT_EQ(slider->GetValue(), 13);

    // Pressing and dragging along the track sets the value.
    StepFrames(1);
    // 130 is 0.8 along the track, which means 18; the drag to 140 means 19.
    PointerDown({130, 100});
    PointerMove({140, 100});
    StepFrames(1);
    EXPECT_EQ(slider->GetValue(), 19);
    PointerUp({140, 100});
    StepFrames(1);
}

TEST_F(LayoutTest, WorldSpaceCanvasIsProjectedByTheRenderersCamera) {
    Canvas& bar = MakeCanvas("HealthBar");
    bar.SetRenderMode(CanvasRenderMode::WorldSpace);
    bar.GetTransform().SetPosition({3, 2, 0});
    bar.GetComponent<RectTransform>()->SetSizeDelta({2, 1});
    MakeUiImage("Fill", bar.GetTransform(), {0, 0}, {2, 1});
    // Without a camera it is not drawn; with one it lands where the camera puts it.
    EXPECT_EQ(CountLit(Render()), 0);
    Ui().SetWorldToScreen([](const Vector3& world, Vector2& screen) {
        screen = Vector2(world.x, world.y) * 20.0f; // 20 pixels a metre, looking down +z
        return true;
    });
    const Image frame = Render();
    // The 2 x 1 canvas is sized in world units, so it covers 40 x 20 pixels around (3, 2) * 20 =
    // (60, 40).
    EXPECT_EQ(CountLit(frame), 40 * 20);
    EXPECT_TRUE(IsLit(frame, 60, 40));
    // Nothing in the scene takes presses.
    EXPECT_TRUE(Ui().Raycast({60, 40}).empty());
}

} // namespace
} // namespace Testing
