// The reward of a finished level: its three amounts, crediting it once, and the multiplier wheel.

#include "economy/Currency.h"
#include "economy/multiplier/MultiplierValueGetter.h"
#include "economy/reward/MoneyAddSettings.h"
#include "economy/reward/RewardTexts.h"
#include "flow/LevelManager.h"
#include "flow/LevelSequencer.h"
#include "persistence/GameSaver.h"
#include "tests/support/EngineTest.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

#include <tuple>
#include <vector>

namespace {

using Brakka::AddMoneyState;
using Brakka::Currency;
using Brakka::MoneyAddSettings;

class LevelRewardTest : public Testing::EngineTest {
protected:
    LevelRewardTest() {
        // The save, the bonus flag and the level index are static, so they are reset here to keep
        // one test's values out of the next.
        Brakka::GameSaver::SavesDeleted();
        Brakka::BonusLvlManager::BonusLvlActivated = false;
        Tovel::Levels::LevelManagerBase::LevelIndex = 0;
        manager = CreateObject("Manager").AddComponent<Brakka::LevelManager>();
        reward = MakeReward();
    }
    // The game scene's component of one play: it copies the coefficients as it is created.
    MoneyAddSettings* MakeReward() {
        Platform::GameObject& object = CreateObject("Reward");
        // Kept inactive until the fields are filled in, because activation is when the component
        // takes its coefficients. Setting them after SetActive(true) would be too late.
        object.SetActive(false);
        auto* settings = object.AddComponent<MoneyAddSettings>();
        settings->_levelManager = manager;
        settings->_rvCoefficient = 2.5f;
        settings->_loseCoefficient = 0.3f;
        settings->_addMoneyAfterLevelPassed = {{"Level1", 35}, {"Level2", 40}};
        settings->_addMoneyAfterBonusLevelPassed = {{"Bonus1", 80}};
        // Rewards made by later calls add to the same list, so a test that counts payments clears
        // it first.
        settings->OnAddedMoney.AddListener([this](int amount) { credited.push_back(amount); });
        object.SetActive(true);
        return settings;
    }
    ~LevelRewardTest() override { Brakka::BonusLvlManager::BonusLvlActivated = false; }

    void LoadLevel(int index) {
        // The index has to be set before the event is raised: the event carries no level here, so
        // the amounts are looked up by this static index.
        Tovel::Levels::LevelManagerBase::LevelIndex = index;
        manager->OnLevelLoaded.Raise(nullptr);
    }
    // Makes a level with the given outcome the manager's current one. The reward consults it when
    // its object is destroyed, to decide whether a payment is due and which amount.
    Brakka::BrakkaLevel& FinishedLevel(bool won) {
        auto* level = CreateObject("Level").AddComponent<Brakka::BrakkaLevel>();
        level->IsFinished = true;
        level->HasPlayerWon = won;
        manager->SetCurrentLevel(level);
        return *level;
    }

    Brakka::LevelManager* manager = nullptr;
    MoneyAddSettings* reward = nullptr;
    std::vector<int> credited;
};

TEST_F(LevelRewardTest, ALoadedLevelSetsItsThreeAmounts) {
    LoadLevel(0);
    EXPECT_EQ(MoneyAddSettings::MoneyToAdd, 35);
    EXPECT_EQ(MoneyAddSettings::MoneyToAddByRV, 87);   // 87.5 cut toward zero
    EXPECT_EQ(MoneyAddSettings::MoneyToaddByLose, 10); // 10.5
    // Index 1 would pick the 40 of Level2 in the ordinary table and has no entry in the bonus
    // table. Getting 80 without a logged error shows that neither lookup took place.
    Brakka::BonusLvlManager::BonusLvlActivated = true;
    LoadLevel(1); // the ordinary index is not read in a bonus play
    EXPECT_EQ(MoneyAddSettings::MoneyToAdd, 80);
    EXPECT_EQ(Log().Count(Platform::LogLevel::Error), 0);
}

TEST_F(LevelRewardTest, ALevelWithoutAnEntryPaysTheLastOneAndSaysSo) {
    // The index counts from zero, so 4 lies beyond a table of two entries and the last one, 40, is
    // used.
    LoadLevel(4);
    EXPECT_EQ(MoneyAddSettings::MoneyToAdd, 40);
    EXPECT_EQ(Log().Count(Platform::LogLevel::Error), 1);
    EXPECT_TRUE(Log().Contains("_addMoneyAfterLevelPassed has no entry 4", Platform::LogLevel::Error));
}

TEST_F(LevelRewardTest, EachStatePaysItsAmountOnceAndAnUnknownOnePaysNothing) {
    struct Case {
        AddMoneyState state;
        int paid;
    };
    // From a base of 35, the video amount is 35 * 2.5 cut to 87 and the losing amount 35 * 0.3 cut
    // to 10. The value 7 names no state and must leave the balance alone.
    for (const Case& c : {Case{AddMoneyState::Default, 35}, Case{AddMoneyState::RvCoefficient, 87},
                          Case{AddMoneyState::LoseCoefficient, 10}, Case{static_cast<AddMoneyState>(7), 0}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // A reward pays once in its life, so each row needs a new one, made before the level loads
        // so that it hears the event.
        MoneyAddSettings* settings = MakeReward();
        LoadLevel(0);
        const int before = Currency::Value();
        settings->AddMoney(c.state);
        settings->AddMoney(c.state); // a second press before the pop-up has gone
        EXPECT_EQ(Currency::Value() - before, c.paid);
        // The unknown state leaves the reward marked as not yet paid.
        EXPECT_EQ(settings->Added(), c.paid > 0);
    }
}

TEST_F(LevelRewardTest, APlayEndingWithoutARewardPaysItAsTheSceneGoes) {
    struct Case {
        bool won;
        bool pressed;
        int paid;
    };
    // Without a press, destroying the reward pays 10 for a loss or 35 for a win. In the last row
    // the video amount of 87 is paid by the press and destruction must add nothing, hence a single
    // credit in all three rows.
    for (const Case& c : {Case{false, false, 10}, Case{true, false, 35}, Case{true, true, 87}}) {
        SCOPED_TRACE(c.won);
        credited.clear();
        LoadLevel(0);
        FinishedLevel(c.won);
        const int before = Currency::Value();
        if (c.pressed) reward->AddMoneyByRV();
        GetWorld().DestroyImmediate(reward->GetGameObject());
        EXPECT_EQ(Currency::Value() - before, c.paid);
        EXPECT_EQ(credited.size(), 1u);
        reward = MakeReward(); // the next play's
    }
}

TEST_F(LevelRewardTest, AnUnfinishedLevelPaysNothingAsTheSceneGoes) {
    LoadLevel(0);
    // The level counts as won, so the missing finish is the one thing that holds back the 35.
    FinishedLevel(true).IsFinished = false;
    const int before = Currency::Value();
    GetWorld().DestroyImmediate(reward->GetGameObject());
    EXPECT_EQ(Currency::Value(), before);
}

TEST(MultiplierSectionBorders, FollowTheImagesTurn) {
    struct Case {
        Platform::Vector3 euler;
        float size;
        Platform::Vector2 borders;
    };
    // A section spans its size times 180 degrees: 0.2 gives 36 and 0.25 gives 45. In the second
    // row the upper border is 126 - 360 = -234 and the lower one lies 36 below. In the last,
    // turned half way round the y axis, the lower border is 180 - 30 = 150 and the upper one lies
    // 36 above.
    for (const Case& c : {Case{{0, 0, 0}, 0.2f, {-36, 0}}, Case{{0, 0, 126}, 0.2f, {-270, -234}},
                          Case{{0, 180, 0}, 0.25f, {-180, -135}}, Case{{0, 180, 30}, 0.2f, {150, 186}}}) {
        SCOPED_TRACE(c.euler.z);
        const Platform::Vector2 borders = Brakka::MultiplierSection::BordersFor(c.euler, c.size);
        EXPECT_NEAR(borders.x, c.borders.x, 1e-3);
        EXPECT_NEAR(borders.y, c.borders.y, 1e-3);
    }
}

class WheelTest : public Testing::EngineTest {
protected:
    WheelTest() {
        Platform::GameObject& wheel = CreateObject("Wheel");
        // The parts refer to one another, so the wheel is activated after the last reference has
        // been set.
        wheel.SetActive(false);
        sections = wheel.AddComponent<Brakka::MultiplierSections>();
        Brakka::SectionGroup group;
        // Two sections that share the border at -300, and a gap between -250 and -240.
        for (auto [multiplier, low, high] : {std::tuple{2, -340.0f, -300.0f}, std::tuple{3, -300.0f, -250.0f},
                                             std::tuple{5, -240.0f, -200.0f}}) {
            Brakka::MultiplierSection section;
            section._multiplier = multiplier;
            section._borders = {low, high};
            group._sections.push_back(section);
        }
        sections->_sections = {group};
        arrow = wheel.AddComponent<Brakka::MultiplierArrowHolder>();
        getter = wheel.AddComponent<Brakka::MultiplierValueGetter>();
        getter->_sections = sections;
        getter->_arrowHolder = arrow;
        getter->OnValueChanged.AddListener([this](int value) { raised.push_back(value); });
        label = CreateObject("Label").AddComponent<Platform::Text>();
        namer = wheel.AddComponent<Brakka::MultiplierButtonNamer>();
        namer->_valueGetter = getter;
        namer->_buttonName = label;
        namer->_moneyIconCode = "<sprite name=\"Coin\">";
        wheel.SetActive(true);
    }
    // The arrow's world z rotation; the borders measure it less a turn.
    void PointArrow(float z) {
        // An arrow at 80 is compared with the borders as 80 - 360 = -280. The frame stepped
        // afterwards lets the getter read the new angle and pass its value on.
        arrow->GetTransform().SetEulerAngles({0, 0, z});
        StepFrames(1);
    }

    Brakka::MultiplierSections* sections = nullptr;
    Brakka::MultiplierArrowHolder* arrow = nullptr;
    Brakka::MultiplierValueGetter* getter = nullptr;
    Brakka::MultiplierButtonNamer* namer = nullptr;
    Platform::Text* label = nullptr;
    std::vector<int> raised;
};

TEST_F(WheelTest, TheSectionUnderTheArrowSetsTheVideoReward) {
    MoneyAddSettings::MoneyToAdd = 40;
    // -280 falls between -300 and -250, the section worth 3, so the label offers 40 * 3 = 120.
    PointArrow(80); // -280
    EXPECT_EQ(getter->Value(), 3);
    EXPECT_EQ(label->GetText(), "get 120 <sprite name=\"Coin\">");
    // Stores the product as the video amount, replacing what a loaded level would have put there.
    getter->ApplyValue();
    EXPECT_EQ(MoneyAddSettings::MoneyToAddByRV, 120);
}

TEST_F(WheelTest, TheArrowBetweenSectionsKeepsTheLastValueAndABorderPicksTheFirst) {
    PointArrow(140); // -220: in the 5
    // Clears what was raised for the 5, so that an empty list proves the gap raised nothing.
    raised.clear();
    PointArrow(115); // -245: between the 3 and the 5
    EXPECT_EQ(getter->Value(), 5);
    EXPECT_TRUE(raised.empty());
    // Both sections include their borders, so -300 matches two of them and the one listed first,
    // worth 2, is taken.
    PointArrow(60); // -300: the border the 2 and the 3 share
    EXPECT_EQ(getter->Value(), 2);
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised.back(), 2);
    // Raised every frame, also when the value stays.
    const std::size_t count = raised.size();
    StepFrames(1);
    EXPECT_EQ(raised.size(), count + 1);
}

TEST_F(WheelTest, StoppingTheArrowSwitchesItsSwingOff) {
    EXPECT_TRUE(arrow->IsEnabled());
    // Switch flips the component's enabled state, so a second call sets the arrow swinging again.
    arrow->Switch();
    EXPECT_FALSE(arrow->IsEnabled());
    arrow->Switch();
    EXPECT_TRUE(arrow->IsEnabled());
}

} // namespace
