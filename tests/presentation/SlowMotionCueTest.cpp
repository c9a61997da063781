/*
 * Follows a slow-motion cue from start to end: the vignette's visibility and alpha, and how often
 * the start and end events fire. Tests change the global SlowMotion state, step time, and read the
 * overlay and two counters. Because that state is shared by the process, the fixture resets it
 * both before and after each test.
 */
#include "presentation/slowmotion/SlowMotionCue.h"
#include "platform/ui/UiImage.h"
#include "tests/presentation/PresentationTest.h"
#include "utilities/slow_motion/SlowMotion.h"
#include "utilities/slow_motion/SlowMotionTypes.h"

using namespace Platform;
using namespace Brakka;
using Tovel::TimeEffects::SlowMotion;

namespace {

// The cue over the screen, its vignette as a hidden child, counting the sounds it asks for.
class SlowMotionCueTest : public Brakka::Testing::PresentationTest {
protected:
    SlowMotionCueTest() {
        Tovel::TimeEffects::RegisterSlowMotionTypes();
        SlowMotion::Reset();
        GameObject& root = CreateObject("Cue");
        GameObject& vignette = CreateObject("Vignette", &root.GetTransform());
        overlay = vignette.AddComponent<UiImage>();
        vignette.SetActive(false);
        cue = root.AddComponent<SlowMotionCue>();
        cue->_overlay = overlay;
        // The tint's alpha, 0.6, is the level a finished fade-in reaches, not 1.
        cue->_tint = {0.1f, 0.2f, 0.5f, 0.6f};
        cue->_fadeInSeconds = 0.1f;
        cue->_fadeOutSeconds = 0.3f;
        cue->_onSlowStart.AddListener([this] { ++starts; });
        cue->_onSlowEnd.AddListener([this] { ++ends; });
        StepFrames(1);
    }
    ~SlowMotionCueTest() override { SlowMotion::Reset(); }

    bool Shown() const { return overlay->GetGameObject().IsActiveSelf(); }
    float Alpha() const { return overlay->GetColor().a; }

    UiImage* overlay = nullptr;
    SlowMotionCue* cue = nullptr;
    int starts = 0;
    int ends = 0;
};

TEST_F(SlowMotionCueTest, TheCueShowsWhenSlowMotionStartsAndClearsWhenItEnds) {
    StepFrames(5);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(starts + ends, 0) << "nothing is cued at normal speed";

    SlowMotion::SlowDown();
    StepFrames(1);
    EXPECT_EQ(starts, 1) << "the start sounds at once";
    EXPECT_TRUE(Shown());
    EXPECT_GT(Alpha(), 0);
    // Just longer than the 0.1 s fade-in. If the fade ran on slowed time, the alpha would still be
    // short of 0.6 here.
    StepSeconds(0.12f);
    EXPECT_FLOAT_EQ(Alpha(), 0.6f) << "the fade-in runs in real time, not in the slowed game's";
    EXPECT_EQ(overlay->GetColor().b, 0.5f);
    StepSeconds(0.5f);
    EXPECT_EQ(starts, 1) << "one cue per slow-down";

    SlowMotion::RevertTimeScale();
    StepFrames(1);
    EXPECT_EQ(ends, 1) << "the release sounds as normal speed returns";
    EXPECT_TRUE(Shown()) << "the vignette fades out";
    // One frame into the 0.3 s fade-out: already fainter, but not yet hidden.
    EXPECT_LT(Alpha(), 0.6f);
    // Together with the frame before, this outlasts the 0.3 s fade-out.
    StepSeconds(0.35f);
    EXPECT_FALSE(Shown()) << "and is gone";
    EXPECT_FLOAT_EQ(cue->Level(), 0);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(SlowMotionCueTest, ASlowDownCutShortInOneFrameStillEndsClear) {
    SlowMotion::SlowDown();
    StepFrames(1);
    // Three changes fall between two frames and leave the speed normal. The brief second slow-down
    // adds neither a start nor an end, so the counts stay at one each.
    SlowMotion::RevertTimeScale();
    SlowMotion::SlowDown();
    SlowMotion::RevertTimeScale();
    StepSeconds(0.4f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Shown());
}

} // namespace
