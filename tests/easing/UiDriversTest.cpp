// The drivers of UI widgets; built wherever the UI toolkit is.
#if BRAKKA_EASING_UI

#include "easing/EaseFloat.h"
#include "easing/ui/EaseAnchoredPosition.h"
#include "easing/ui/Filler.h"
#include "easing/ui/FloatToGraphicAlpha.h"
#include "easing/ui/FloatToImageAlpha.h"
#include "easing/ui/FloatToImageFill.h"
#include "easing/ui/FloatToSlider.h"
#include "easing/ui/LerpColorByFloat.h"
#include "easing/ui/PercentsText.h"
#include "easing/ui/SliderFiller.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "tests/support/EngineTest.h"

using namespace Tovel::EasingUtils;

namespace {

// Five steps of this length bring a linear run to its middle, so the half-way checks below rely on
// default settings that last one second.
constexpr float kTenthSecond = 0.1f;

class UiDriversTest : public Testing::EngineTest {
protected:
    // Stops after 100 steps, ten seconds of game time, so an easing that never finishes fails the
    // checks that follow instead of hanging the test run.
    template <class T> void RunToEnd(T& easing) {
        for (int i = 0; i < 100 && easing.IsRunning(); ++i)
            StepFrames(1, kTenthSecond);
    }
};

TEST_F(UiDriversTest, ImageFillMapsItsWindowOntoTheFill) {
    auto& object = CreateObject("Bar");
    auto& image = *object.AddComponent<Platform::UiImage>();
    auto& fill = *object.AddComponent<FloatToImageFill>();
    // The window 0.2 to 0.8 is 0.6 wide, so 0.5 maps to (0.5 - 0.2) / 0.6 = 0.5, and an input of 1
    // to 0.8 / 0.6 = 1.3333.
    fill.ZeroValue(0.2f);
    fill.OneValue(0.8f);
    fill.FloatChanged(0.5f);
    EXPECT_NEAR(image.GetFillAmount(), 0.5f, 1e-6f);
    fill.FloatChanged(1.5f); // clamped to 1 first
    EXPECT_NEAR(fill.FillUnclamped(), 1.3333333f, 1e-5f);
    EXPECT_EQ(image.GetFillAmount(), 1.0f) << "the image limits its own fill";

    // While inactive, FloatChanged leaves the image at 1. UpdateIgnoringActive still writes, and
    // 0.2 is the window's lower edge, which gives 0.
    fill.Active(false);
    fill.FloatChanged(0.2f);
    EXPECT_EQ(image.GetFillAmount(), 1.0f);
    fill.UpdateIgnoringActive(0.2f);
    EXPECT_EQ(image.GetFillAmount(), 0.0f);

    fill.ZeroValue(0.5f);
    fill.OneValue(0.5f); // no window at all: a step rather than a division by zero
    fill.UpdateIgnoringActive(0.4f);
    EXPECT_EQ(fill.FillUnclamped(), 0.0f);
    fill.UpdateIgnoringActive(0.6f);
    EXPECT_EQ(fill.FillUnclamped(), 1.0f);

    // Filler writes the number it is given straight to the image it points at, with no window in
    // between.
    auto& filler = *object.AddComponent<Filler>();
    filler._fillImage = &image;
    filler.Fill(0.3f);
    EXPECT_FLOAT_EQ(image.GetFillAmount(), 0.3f);
}

TEST_F(UiDriversTest, AlphaAndColourListenersKeepWhatTheyShouldKeep) {
    auto& object = CreateObject("Fade");
    auto& image = *object.AddComponent<Platform::UiImage>();
    // The three colour channels differ from one another, so a listener that mixed up or reset one
    // of them would show in the comparison.
    image.SetColor({0.2f, 0.4f, 0.6f, 1});
    object.AddComponent<FloatToImageAlpha>()->FloatChanged(0.25f);
    EXPECT_EQ(image.GetColor(), (Platform::Color{0.2f, 0.4f, 0.6f, 0.25f}));
    object.AddComponent<FloatToGraphicAlpha>()->FloatChanged(0.75f);
    EXPECT_EQ(image.GetColor(), (Platform::Color{0.2f, 0.4f, 0.6f, 0.75f}));

    // All four channels are blended, alpha included: half way from alpha 1 to 0 is 0.5, and from
    // green 0 to 0.5 is 0.25. An input of 3 is held at the end colour.
    auto& lerp = *object.AddComponent<LerpColorByFloat>();
    lerp.startColor = {0, 0, 0, 1};
    lerp.endColor = {1, 0.5f, 0, 0};
    lerp.AlphaChanged(0.5f);
    EXPECT_EQ(image.GetColor(), (Platform::Color{0.5f, 0.25f, 0, 0.5f}));
    lerp.AlphaChanged(3);
    EXPECT_EQ(image.GetColor(), lerp.endColor);

    auto& bare = CreateObject("NoGraphic");
    bare.AddComponent<FloatToImageAlpha>()->FloatChanged(0.5f); // nothing to do, and no crash
    bare.AddComponent<LerpColorByFloat>()->AlphaChanged(0.5f);
}

TEST_F(UiDriversTest, FloatToSliderFollowsTheEaseFloatBesideIt) {
    auto& object = CreateObject("Progress");
    auto& ease = *object.AddComponent<EaseFloat>();
    auto& sliderObject = CreateObject("Slider");
    auto& slider = *sliderObject.AddComponent<Platform::Slider>();
    // FloatToSlider picks up the EaseFloat on its own object, while the slider sits on another
    // object and has to be handed over.
    auto& toSlider = *object.AddComponent<FloatToSlider>();
    toSlider.Slider(&slider);
    // The range 10 to 20 is mapped onto the slider's 0 to 1, so a value of 15 shows as (15 - 10) /
    // 10 = 0.5.
    toSlider.MinValue(10);
    toSlider.MaxValue(20);
    EXPECT_EQ(toSlider.EaseFloat(), &ease);

    ease.SetStartValue(15); // from current 0 and end 0 the clamp lands on the new start
    EXPECT_FLOAT_EQ(slider.GetValue(), 0.5f);
    // The current 15 lies within 15 to 25 and stays. Raising the start to 25 then pulls it up to
    // 25, past the maximum of 20, and the slider stops at 1.
    ease.SetEndValue(25);
    ease.SetStartValue(25);
    EXPECT_FLOAT_EQ(slider.GetValue(), 1.0f);

    GetWorld().DestroyImmediate(toSlider);
    ease.SetStartValue(10);
    EXPECT_FLOAT_EQ(slider.GetValue(), 1.0f) << "unsubscribed when destroyed";
}

TEST_F(UiDriversTest, PercentsTextDropsTheFraction) {
    // The negative row tells rounding down from cutting toward zero: -0.001 is -0.1 percent and
    // becomes -1. Negative zero must print without a sign.
    const std::pair<float, const char*> cases[] = {{0.257f, "25%"},  {1, "100%"}, {0.999f, "99%"},
                                                   {-0.001f, "-1%"}, {0, "0%"},   {-0.0f, "0%"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(PercentsText::Format(value), text) << value;

    auto& object = CreateObject("Label");
    auto& percents = *object.AddComponent<PercentsText>();
    percents._percentsText = object.AddComponent<Platform::Text>();
    percents.OnFloatChanged(0.5f);
    EXPECT_EQ(percents._percentsText->GetText(), "50%");
}

TEST_F(UiDriversTest, SliderFillerRunsFromWhatTheSliderShows) {
    auto& object = CreateObject("Bar");
    auto& slider = *object.AddComponent<Platform::Slider>();
    slider.SetMaxValue(10);
    auto& filler = *object.AddComponent<SliderFiller>();
    // A linear curve makes the value part-way through a run easy to work out by hand.
    filler.settings.straightFunction = Ease::Linear;
    std::vector<float> alphas;
    filler.OnUpdate.Subscribe(this, [&](float a) { alphas.push_back(a); });

    filler.SetStartValue(2);
    EXPECT_EQ(slider.GetValue(), 2.0f);
    // With the target held at 10, half of the run from 2 gives 2 + 8 * 0.5 = 6.
    filler.SetTargetValue(40); // beyond the range: the maximum
    filler.Execute(true);
    StepFrames(5, kTenthSecond);
    EXPECT_NEAR(slider.GetValue(), 6, 1e-4f);
    slider.SetValue(4);
    filler.Execute(true); // starts again from the value shown
    RunToEnd(filler);
    // The end must be hit exactly, whereas the half-way check leaves room for the rounding of
    // summed frame times.
    EXPECT_EQ(slider.GetValue(), 10.0f);
    EXPECT_EQ(alphas.back(), 1.0f);
}

TEST_F(UiDriversTest, AnchoredPositionEasesAndReversesFromWhereItIs) {
    auto& canvas = CreateObject("Canvas");
    canvas.AddComponent<Platform::RectTransform>();
    auto& panel = CreateObject("Panel", &canvas.GetTransform());
    auto& rect = *panel.AddComponent<Platform::RectTransform>();
    auto& ease = *panel.AddComponent<EaseAnchoredPosition>();
    ease.Setup({0, -100, 0}, {0, 100, 0});
    ease.settings.straightFunction = Ease::Linear;
    ease.settings.reverseFunction = Ease::Linear;
    // The panel is placed during its first frame, before any call to Execute.
    StepFrames(1, kTenthSecond);
    EXPECT_EQ(rect.GetAnchoredPosition(), Platform::Vector2(0, -100)) << "placed at the start";

    ease.Execute(true);
    StepFrames(5, kTenthSecond);
    EXPECT_NEAR(rect.GetAnchoredPosition().y, 0, 1e-3f);
    // The reverse run takes the present y of 0 as its beginning and still lasts the full second,
    // so five steps cover half the way to -100 and reach -50. Starting from the far end would give
    // 0 instead.
    ease.Execute(false);
    StepFrames(5, kTenthSecond);
    EXPECT_NEAR(rect.GetAnchoredPosition().y, -50, 1e-3f);
    RunToEnd(ease);
    EXPECT_EQ(rect.GetAnchoredPosition(), Platform::Vector2(0, -100));

    // Without a RectTransform the easing may still be run to its end, and the ordinary local
    // position is left alone.
    auto& plain = *CreateObject("Plain").AddComponent<EaseAnchoredPosition>();
    plain.Execute(true); // a plain transform: nothing moves
    RunToEnd(plain);
    EXPECT_EQ(plain.GetTransform().GetLocalPosition(), Platform::Vector3(0));
}

} // namespace

#endif
