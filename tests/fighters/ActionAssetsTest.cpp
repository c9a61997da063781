/*
 * Checks how action assets load by name, which default numbers they carry, when they can be
 * interrupted and how a punch's hits are worked through. Loading a name twice gives the same
 * shared object, so progress through the hits is kept in a separate playback object: Start points
 * it at a punch, Applied moves it to the next hit and Stop ends it.
 */
#include "combat/actions/BaseAction.h"
#include "combat/actions/PunchAction.h"
#include "combat/actions/PunchPlayback.h"
#include "combat/actions/TakeDamageAction.h"
#include "platform/core/ContentError.h"
#include "tests/fighters/FighterTest.h"

namespace {

using namespace Brakka;
using Platform::Resources;

class ActionAssetsTest : public Testing::FighterTest {};

TEST_F(ActionAssetsTest, APunchReadsItsHitsAndIsSharedByName) {
    auto jab = Resources::Load<PunchAction>("Jab");
    ASSERT_TRUE(jab);
    EXPECT_EQ(jab, Resources::Load<PunchAction>("Jab"));
    ASSERT_EQ(jab->HitTimes().size(), 2u);
    EXPECT_TRUE(jab->IsLastInCombo());
    EXPECT_FLOAT_EQ(jab->DesiredDistance(), 0.5f);
    EXPECT_EQ(jab->PunchDirection(), Platform::Vector3(0.3f, 0.5f, 1));
    ASSERT_TRUE(jab->AttractionConfig());
    EXPECT_FALSE(jab->AttractionConfig()->AttractTarget());
    EXPECT_FLOAT_EQ(jab->AttractionConfig()->Force(), 8);

    // The due hit of one play moves on as hits are dealt, and ends after the last one.
    Brakka::PunchPlayback play;
    // Takes a plain pointer, so jab has to stay in scope while the playback is in use.
    play.Start(jab.get());
    EXPECT_FLOAT_EQ(play.CurrentHitTime(), 0.3f);
    EXPECT_FLOAT_EQ(play.CurrentDamage(), 5);
    EXPECT_FALSE(play.AoePunch());
    ASSERT_TRUE(play.CurrentDamageAction());
    EXPECT_EQ(play.CurrentDamageAction()->BlendTreeIndex(), 2);
    // Moves on to the second hit, which is an area hit without a damage action. Users of
    // CurrentDamageAction therefore have to expect null even while a hit is due.
    play.Applied();
    EXPECT_TRUE(play.AoePunch());
    EXPECT_EQ(play.CurrentDamageAction(), nullptr);
    // The second of two hits is dealt, so none is due any more and the damage reads as 0 instead
    // of failing.
    play.Applied();
    EXPECT_FALSE(play.HasHitTime());
    EXPECT_EQ(play.CurrentDamage(), 0);
    // Starting again goes back to the first hit, and Stop then ends the play with hits still due.
    play.Start(jab.get());
    EXPECT_TRUE(play.HasHitTime());
    play.Stop();
    EXPECT_FALSE(play.HasHitTime());
}

TEST_F(ActionAssetsTest, ANewPunchHasTheDefaultNumbers) {
    auto punch = Resources::Load<PunchAction>("PlainPunch");
    EXPECT_FLOAT_EQ(punch->TransitionStart(), 0.1f);
    EXPECT_FLOAT_EQ(punch->TransitionEnd(), 1);
    EXPECT_FALSE(punch->IsLastInCombo());
    EXPECT_FLOAT_EQ(punch->DesiredDistance(), 0.3f);
    EXPECT_EQ(punch->PunchDirection(), Platform::Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(punch->PunchForce(), 10);
    EXPECT_FLOAT_EQ(punch->PunchHeight(), 1);
    // Asking a punch without hits for its first one gives null.
    EXPECT_EQ(punch->HitAt(0), nullptr);

    auto wall = Resources::Load<FlyToWallDamageAction>("WallHurt");
    EXPECT_EQ(wall->BlendTreeIndex(), 3);
    EXPECT_EQ(wall->WallHitAnimIndex(), 4);
    EXPECT_FLOAT_EQ(wall->FlySpeed(), 5);
    auto finisher = Resources::Load<SuperPunchAction>("Finisher");
    EXPECT_EQ(finisher->PunchesCountToFill(), 6);
    // An asset loads as its own kind and as any kind it derives from.
    EXPECT_TRUE(Resources::Load<PunchAction>("Finisher"));
    EXPECT_TRUE(Resources::Load<BaseAction>("Idle"));
    // Asking for a kind the asset is not gives an empty result, with no exception.
    EXPECT_FALSE(Resources::Load<PunchAction>("Idle"));
    auto neutral = Resources::Load<BaseAction>("Neutral");
    ASSERT_TRUE(neutral);
    EXPECT_TRUE(neutral->CanBeInterruptedNow(0));
    EXPECT_TRUE(neutral->IsInputValid(1));
}

TEST_F(ActionAssetsTest, TheInterruptWindowExcludesBothEndsAndTapsEndAtItsEnd) {
    // The window of this punch runs from 0.1 to 1. Interrupting needs a time strictly between the
    // two, so 0.1 and 1.0 are refused and 0.5 is accepted. Input only needs a time before the end:
    // it counts from 0.0 on and is refused at 1.0.
    auto punch = Resources::Load<PunchAction>("PlainPunch");
    struct Case {
        float time;
        bool interrupt, input;
    } cases[] = {{0.0f, false, true}, {0.1f, false, true},  {0.5f, true, true},
                 {0.95f, true, true}, {1.0f, false, false}, {1.2f, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(punch->CanBeInterruptedNow(c.time), c.interrupt) << c.time;
        EXPECT_EQ(punch->IsInputValid(c.time), c.input) << c.time;
    }
    // The idle action has no such window, so both answers are yes even at 5.
    auto idle = Resources::Load<BaseAction>("Idle");
    EXPECT_TRUE(idle->CanBeInterruptedNow(5));
    EXPECT_TRUE(idle->IsInputValid(5));
}

TEST_F(ActionAssetsTest, ABrokenActionNamesItsFileAndField) {
    try {
        // The call has to throw: FAIL is reached only when it returns, and an exception of another
        // type would escape the catch and fail the test as well.
        Resources::Load<PunchAction>("BadPunch");
        FAIL() << "expected a content error";
    } catch (const Platform::ContentError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("BadPunch"), std::string::npos) << text;
        EXPECT_NE(text.find("_hitTime"), std::string::npos) << text;
    }
}

} // namespace
