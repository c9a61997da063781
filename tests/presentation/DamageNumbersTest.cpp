/*
 * Checks that damage to a fighter becomes pop-up numbers drawn from a pool, and that the pool
 * reuses finished numbers before building more. Wire puts the pool under the fighter and the
 * holder on it, then switches the fighter on. A hit travels from the health system through the
 * holder to the pool, and the number returns by itself when its pop-up ends or when the pool calls
 * the active ones back. The tests find numbers by searching below the pool's object, so they count
 * on numbers staying there while shown and while idle.
 */
#include "presentation/damagetext/DamageTextHolder.h"
#include "tests/presentation/PresentationTest.h"

#include <vector>

using namespace Platform;
using namespace Brakka;

namespace {

// A fighter with a pool of numbers whose pop-up lasts 0.3 s.
class DamageNumbersTest : public Brakka::Testing::PresentationTest {
protected:
    // No prewarming by default, so CreatedCount counts just the numbers that hits made necessary.
    DamageNumbersTest() : health(MakeHealth("Fighter")) { Wire(health, 0); }
    // Gives the fighter its pool and holder (the pool making `prewarm` numbers as it starts).
    void Wire(HealthSystems::BrakkaHealthSystem& fighterHealth, int prewarm) {
        GameObject& fighter = fighterHealth.GetGameObject();
        fighter.SetActive(false);
        pool = CreateObject("Pool", &fighter.GetTransform()).AddComponent<DamageTextBuffer>();
        pool->_objectTemplate = Resources::LoadTemplate("Number");
        pool->_prewarmCount = prewarm;
        holder = fighter.AddComponent<DamageTextHolder>();
        holder->_healthSystem = &fighterHealth;
        holder->_buffer = pool;
        fighter.SetActive(true);
        StepFrames(1);
    }
    // The numbers under the pool, shown or not.
    std::vector<DamageText*> Numbers() {
        return pool->GetGameObject().GetComponentsInChildren<DamageText>(true);
    }
    int Showing() {
        int count = 0;
        for (DamageText* text : Numbers())
            count += text->GetGameObject().IsActiveSelf() ? 1 : 0;
        return count;
    }

    HealthSystems::BrakkaHealthSystem& health;
    DamageTextBuffer* pool = nullptr;
    DamageTextHolder* holder = nullptr;
};

TEST_F(DamageNumbersTest, QuickHitsMakeANumberEachAndFinishedNumbersAreReused) {
    for (float damage : {12.9f, 7.0f, 5.5f}) {
        Hit(health, damage);
        // Two frames are far shorter than the 0.3 s pop-up, so the three numbers overlap and none
        // is free for reuse.
        StepFrames(2);
    }
    ASSERT_EQ(pool->CreatedCount(), 3);
    EXPECT_EQ(Showing(), 3);
    std::vector<std::string> shown;
    for (DamageText* text : Numbers())
        shown.push_back(text->Shown());
    // 12.9 gives "12" and 5.5 gives "5", where rounding would give "13" for the first.
    EXPECT_EQ(shown, (std::vector<std::string>{"12", "7", "5"})) << "the fraction is dropped";

    StepSeconds(0.5f);
    EXPECT_EQ(Showing(), 0) << "each number hands itself back when its pop-up ends";
    EXPECT_EQ(pool->IdleCount(), 3);

    Hit(health, 20);
    EXPECT_EQ(pool->CreatedCount(), 3) << "a finished number is reused";
    EXPECT_EQ(Showing(), 1);
    StepSeconds(0.5f);
    EXPECT_EQ(Showing(), 0) << "a reused number plays its pop-up afresh and ends again";
}

TEST_F(DamageNumbersTest, OnlyHitsThatTakeHealthFromAShownFighterPopUp) {
    struct Case {
        const char* name;
        float damage;
        bool holderActive;
        const char* shown; // nullptr: no number
    };
    // A damage of 0.9 drops to the text "0" and still pops up, while a damage of 0 does not: the
    // choice rests on the damage itself, not on the text.
    const std::vector<Case> cases = {
        {"below one still shows", 0.9f, true, "0"},
        {"nothing taken", 0, true, nullptr},
        {"negative", -5, true, nullptr},
        {"holder hidden", 10, false, nullptr},
    };
    GameObject& fighter = health.GetGameObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the number of the case before away, so the list below holds just what this case
        // made.
        pool->AddActiveTextsToBuffer();
        hitter->damage = c.damage;
        fighter.SetActive(c.holderActive);
        // The holder is called directly, so zero and negative damage reach it whatever the health
        // system would do with them.
        holder->DrawText(HealthSystems::DamageArgs(hitter, &health));
        fighter.SetActive(true);
        std::vector<std::string> shown;
        for (DamageText* text : Numbers()) {
            if (text->GetGameObject().IsActiveSelf()) shown.push_back(text->Shown());
        }
        EXPECT_EQ(shown, c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{});
    }
}

TEST_F(DamageNumbersTest, HandingBackTheActiveNumbersHidesThoseStillShowing) {
    Hit(health, 4);
    Hit(health, 6);
    ASSERT_EQ(Showing(), 2);
    // No frame has passed since the hits, so both numbers are called back in the middle of their
    // pop-ups.
    pool->AddActiveTextsToBuffer();
    EXPECT_EQ(Showing(), 0);
    EXPECT_EQ(pool->ActiveCount(), 0);
    EXPECT_EQ(pool->IdleCount(), 2);
    Hit(health, 8);
    Hit(health, 9);
    Hit(health, 10);
    EXPECT_EQ(pool->CreatedCount(), 3) << "the two idle numbers first, then one more";
}

// Numbers made as the fighter starts are hidden, handed out before any new one is built, and play
// their pop-up like a number made on the spot.
TEST_F(DamageNumbersTest, APrewarmedPoolShowsNothingUntilHitAndBuildsOnlyPastItsSize) {
    HealthSystems::BrakkaHealthSystem& warmed = MakeHealth("Warmed");
    Wire(warmed, 2);
    EXPECT_EQ(pool->CreatedCount(), 2);
    EXPECT_EQ(pool->IdleCount(), 2);
    EXPECT_EQ(Showing(), 0) << "a prewarmed number never shows before its hit";

    Hit(warmed, 4);
    Hit(warmed, 6);
    EXPECT_EQ(pool->CreatedCount(), 2) << "the prewarmed numbers are handed out first";
    EXPECT_EQ(Showing(), 2);
    std::vector<std::string> shown;
    for (DamageText* text : Numbers())
        shown.push_back(text->Shown());
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "6"}));
    StepSeconds(0.5f);
    EXPECT_EQ(Showing(), 0) << "a prewarmed number ends its pop-up and comes back";

    // Both numbers are idle again, so hits 1 and 2 take them and hit 3 finds none left: 2 + 1 = 3
    // created.
    Hit(warmed, 1);
    Hit(warmed, 2);
    Hit(warmed, 3);
    EXPECT_EQ(pool->CreatedCount(), 3) << "one more only once both are showing";
}

} // namespace
