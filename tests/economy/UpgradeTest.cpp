// The shop: prices, purchases for money and for a video, the buttons' states, the effects on the
// fighter's config, the reminder, and saved levels that are out of range.

#include "combat/health/BrakkaHealthSystem.h"
#include "economy/Currency.h"
#include "economy/UpgradeButton.h"
#include "economy/UpgradeComponent.h"
#include "economy/UpgradeSystem.h"
#include "economy/UpgradesReminder.h"
#include "fighters/Unit.h"
#include "persistence/GameSaver.h"
#include "platform/core/ContentError.h"
#include "platform/core/Input.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/TextColorSwapper.h"
#include "tests/enemies/EnemyFixture.h"
#include "utilities/activatable/Activatable.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Brakka::CharacterUpgrade;
using Brakka::Currency;
using Brakka::GameSaver;
using Brakka::UpgradeComponent;

const Platform::Color kEnabledColor{1, 1, 1, 1};
const Platform::Color kDisabledColor{0.5f, 0.5f, 0.5f, 1};

// Cap and prices keep the component's defaults, which the tests below read as a cap of 10 and a
// price of 100 that grows by 50 with each level.
std::shared_ptr<UpgradeComponent> MakeUpgrade(const char* name, float coefficient) {
    auto upgrade = std::make_shared<UpgradeComponent>();
    upgrade->_name = name;
    upgrade->_coefficient = coefficient;
    return upgrade;
}

// A fighter with the upgrade system beside it and a shop button for its health upgrade, built
// from a save the test writes first (as a previous run would have left it).
class UpgradeTest : public Brakka::Testing::EnemyTest {
protected:
    // On a maximum health of 100, a coefficient of 0.2 is worth 20 extra health per level; the
    // damage upgrade's 0.1 adds a tenth to the damage coefficient per level.
    std::shared_ptr<UpgradeComponent> health = MakeUpgrade("Health", 0.2f);
    std::shared_ptr<UpgradeComponent> damage = MakeUpgrade("Damage", 0.1f);
    std::shared_ptr<Brakka::UnitConfig> config = std::make_shared<Brakka::UnitConfig>();
    // These stay null until BuildFighter() or BuildHealthButton() has run. Building again points
    // them at the newest objects, and nothing here destroys the earlier ones.
    Brakka::Unit* unit = nullptr;
    Brakka::UpgradeSystem* system = nullptr;
    Brakka::UpgradeButton* healthButton = nullptr;
    Platform::GameObject* rvButton = nullptr;
    Platform::Text* costText = nullptr;
    Platform::Text* levelText = nullptr;
    Platform::Text* nameText = nullptr;

    // Fresh assets and config each time, so that a table's earlier rows leave nothing behind.
    void WriteSave(int money, CharacterUpgrade levels, int attempts = 1) {
        // This has to run before the builders, which hand these pointers on to the components; a
        // fighter built earlier would keep the old assets.
        health = MakeUpgrade("Health", 0.2f);
        damage = MakeUpgrade("Damage", 0.1f);
        config = std::make_shared<Brakka::UnitConfig>();
        GameSaver::Save().Currency = money;
        GameSaver::Save().Upgrades = levels;
        GameSaver::Save().LevelInfo.AttemptsCount = attempts;
        GameSaver::SaveChanged();
        // Without this the next Save() would return the record still in memory, and the test would
        // not show what the file holds.
        GameSaver::ForgetLoadedRecord();
    }

    void BuildFighter() {
        config->HealthConfig().MaxHealth = 100;
        auto& fighter = CreateObject("Fighter");
        // The object is activated only after its references are set, so that the upgrade system
        // wakes with a unit and both upgrades to work on.
        fighter.SetActive(false);
        auto* healthSystem = fighter.AddComponent<Brakka::HealthSystems::BrakkaHealthSystem>();
        unit = fighter.AddComponent<Brakka::Unit>();
        unit->_unitConfig = config;
        unit->_healthSystem = healthSystem;
        system = fighter.AddComponent<Brakka::UpgradeSystem>();
        system->_unit = unit;
        system->_healthUpgrade = health;
        system->_damageUpgrade = damage;
        fighter.SetActive(true);
    }

    Platform::Text* AddText(const char* name, Platform::GameObject& parent) {
        return CreateObject(name, &parent.GetTransform()).AddComponent<Platform::Text>();
    }

    void BuildHealthButton() {
        auto& object = CreateObject("HealthButton");
        object.SetActive(false);
        object.AddComponent<Platform::Button>();
        // The video button is an object of its own and not a child of the shop button, so each can
        // be shown or hidden without the other.
        rvButton = &CreateObject("HealthVideo");
        nameText = AddText("Name", object);
        levelText = AddText("Level", object);
        costText = AddText("Cost", object);
        auto* swapper = costText->GetGameObject().AddComponent<Brakka::TextColorSwapper>();
        swapper->_text = costText;
        // The order matters: index 0 is the colour for a price that can be paid, index 1 for one
        // that cannot.
        swapper->_colors = {kEnabledColor, kDisabledColor};
        healthButton = object.AddComponent<Brakka::UpgradeButton>();
        healthButton->_currentUpgrade = health;
        healthButton->_rvButton = rvButton;
        healthButton->_colorSwapper = swapper;
        healthButton->_nameText = nameText;
        healthButton->_lvlText = levelText;
        healthButton->_costText = costText;
        object.SetActive(true);
    }

    void BuildShop(int money, CharacterUpgrade levels = {}) {
        // The fighter comes before the button, so the saved levels are already in the upgrades
        // when the button first shows a price. The test of the wake order swaps the two.
        WriteSave(money, levels);
        BuildFighter();
        BuildHealthButton();
    }

    bool Interactable() const { return healthButton->GetComponent<Platform::Button>()->IsInteractable(); }
    // The levels and the balance as the next start of the program reads them from the file.
    std::pair<CharacterUpgrade, int> SavedOnDisk() {
        // Changes made to the record in memory but not saved are lost here, which is what lets a
        // test tell a saved value from an unsaved one.
        GameSaver::ForgetLoadedRecord();
        return {GameSaver::Save().Upgrades, GameSaver::Save().Currency};
    }
};

TEST_F(UpgradeTest, AFreshSaveCostsOneHundredAndTheFirstPurchaseRaisesThePriceToOneHundredFifty) {
    BuildShop(250);
    EXPECT_EQ(nameText->GetText(), "Health");
    EXPECT_EQ(costText->GetText(), "100 <sprite index=0>");
    EXPECT_EQ(levelText->GetText(), "0");

    // The argument false asks for a paid purchase. 250 less the price of 100 leaves 150, which is
    // also the next price, so the equal numbers below are two separate results.
    system->UpgradeHealth(false);

    EXPECT_EQ(health->Level(), 1);
    EXPECT_EQ(health->Cost(), 150);
    EXPECT_EQ(costText->GetText(), "150 <sprite index=0>");
    EXPECT_EQ(levelText->GetText(), "1");
    EXPECT_EQ(Currency::Value(), 150);
    const auto [levels, money] = SavedOnDisk();
    EXPECT_EQ(levels, CharacterUpgrade(1, 0));
    EXPECT_EQ(money, 150);
}

// The money goes only after the new level is in effect and written, so a purchase can never be
// paid for without its level having been saved first.
TEST_F(UpgradeTest, TheMoneyIsTakenAfterTheLevelUpItsEffectAndItsSave) {
    BuildShop(500);
    // Both handlers append to this one list, so its order is the order in which the events were
    // raised.
    std::vector<std::string> seen;
    GameSaver::OnSaved.Subscribe(this, [&] {
        seen.push_back("saved level " + std::to_string(GameSaver::Save().Upgrades.DamageUpgradeLevel));
    });
    Currency::OnGettedCount.Subscribe(this, [&](int amount) {
        // std::to_string writes 1.100000, and its first four characters are the 1.10 expected
        // below.
        seen.push_back("taken " + std::to_string(amount) + " at coefficient " +
                       std::to_string(config->DamageCoefficient()).substr(0, 4));
    });
    system->UpgradeDamage(false);
    // The events outlive the test while the handlers refer to its local list, so they must be
    // removed before it goes out of scope.
    GameSaver::OnSaved.Unsubscribe(this);
    Currency::OnGettedCount.Unsubscribe(this);
    // The second save is the balance's own.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"saved level 1", "saved level 1", "taken 100 at coefficient 1.10"}));
}

TEST_F(UpgradeTest, AtTheCapNeitherAPaidNorAFreePurchaseChangesAnything) {
    for (bool free : {false, true}) {
        SCOPED_TRACE(free ? "free" : "paid");
        // 5000 would pay for any level up to the cap, so only the cap can stop the paid purchase.
        BuildShop(5000, {10, 10});
        int saves = 0;
        // Counting starts after the shop is built because WriteSave() saves as well.
        GameSaver::OnSaved.Subscribe(this, [&] { ++saves; });
        system->UpgradeHealth(free);
        system->UpgradeDamage(free);
        GameSaver::OnSaved.Unsubscribe(this);
        EXPECT_EQ(saves, 0);
        EXPECT_EQ(health->Level(), 10);
        EXPECT_EQ(damage->Level(), 10);
        // Ten levels of 0.2 on a maximum of 100 give 200, so an eleventh level would show here as
        // 220.
        EXPECT_FLOAT_EQ(config->HealthConfig().ExtraHealth, 200);
        EXPECT_EQ(SavedOnDisk(), std::make_pair(CharacterUpgrade(10, 10), 5000));
        // Nothing left to buy: no press and no video promises a level.
        EXPECT_FALSE(Interactable());
        EXPECT_FALSE(rvButton->IsActiveSelf());
    }
}

TEST_F(UpgradeTest, AnUnaffordableUpgradeIsOfferedForAVideoOnceAndPaidOnesReturnWithMoney) {
    BuildShop(120, {1, 0}); // the health upgrade costs 150
    EXPECT_FALSE(Interactable());
    EXPECT_TRUE(rvButton->IsActiveSelf());
    EXPECT_EQ(costText->GetColor(), kDisabledColor);

    // The video was watched: the level comes for free, and the offer is not made again.
    system->UpgradeHealth(true);
    // This marks the offer as used. The balance of 120 is still short of the next price of 200,
    // yet CheckEnabled() must keep the video hidden.
    healthButton->OnUnlockedByRV();
    EXPECT_EQ(Currency::Value(), 120);
    EXPECT_EQ(health->Level(), 2);
    healthButton->CheckEnabled();
    EXPECT_FALSE(rvButton->IsActiveSelf());
    EXPECT_FALSE(Interactable());

    Currency::AddMoney(80); // 200, the price of level 3
    healthButton->CheckEnabled();
    EXPECT_TRUE(Interactable());
    EXPECT_FALSE(rvButton->IsActiveSelf());
    EXPECT_EQ(costText->GetColor(), kEnabledColor);
}

// The scene does not say whether the button or the fighter's upgrade system wakes first.
TEST_F(UpgradeTest, AButtonThatWakesBeforeTheSavedLevelIsSetShowsThatLevelsPrice) {
    WriteSave(200, {3, 0}); // level 4 costs 250
    // The new upgrade does not have its saved level yet when the button wakes; BuildFighter() sets
    // it, and the button must follow by itself. With 200 in hand, a button stuck at the fresh
    // price of 100 would be interactable, so the checks below would notice.
    BuildHealthButton();
    BuildFighter();
    EXPECT_EQ(costText->GetText(), "250 <sprite index=0>");
    EXPECT_FALSE(Interactable());
    EXPECT_TRUE(rvButton->IsActiveSelf());
}

TEST_F(UpgradeTest, TheLevelsEffectsOnTheFightersConfig) {
    struct Case {
        CharacterUpgrade levels;
        float damageCoefficient;
        float extraHealth;
    };
    // The levels are health first, then damage. For {5, 3} that is 5 * 0.2 * 100 = 100 extra
    // health and 1 + 3 * 0.1 = 1.3 for damage.
    const Case cases[] = {{{0, 0}, 1.0f, 0}, {{5, 3}, 1.3f, 100}, {{1, 10}, 2.0f, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levels.HealthUpgradeLevel) + "/" +
                     std::to_string(c.levels.DamageUpgradeLevel));
        // Nothing is bought here: the effects have to come from the saved levels alone when the
        // fighter is built.
        BuildShop(0, c.levels);
        if (c.levels.DamageUpgradeLevel == 0) {
            EXPECT_EQ(config->DamageCoefficient(), 1.0f); // exactly, not nearly
        }
        EXPECT_FLOAT_EQ(config->DamageCoefficient(), c.damageCoefficient);
        EXPECT_FLOAT_EQ(config->HealthConfig().ExtraHealth, c.extraHealth);
        EXPECT_FLOAT_EQ(unit->HealthSystem()->MaxHealth(), 100 + c.extraHealth);
        // A fighter built with saved levels starts full at the raised maximum, unlike one that
        // gains a level while it is hurt.
        EXPECT_FLOAT_EQ(unit->HealthSystem()->Health(), 100 + c.extraHealth);
    }
}

// A health level bought while the fighter is hurt must not refill it: the new maximum waits for
// the fighter's next start.
TEST_F(UpgradeTest, AHealthLevelDoesNotHealAHurtFighter) {
    BuildShop(0);
    Hit(unit->GetGameObject(), 60);
    // The purchase is free because the balance is 0. Health stays at 100 - 60 = 40 while the
    // config already holds the extra 20, and only InitializeHealthSystem() fills the fighter up to
    // 120.
    system->UpgradeHealth(true);
    EXPECT_FLOAT_EQ(unit->HealthSystem()->Health(), 40);
    EXPECT_FLOAT_EQ(config->HealthConfig().ExtraHealth, 20);
    unit->InitializeHealthSystem();
    EXPECT_FLOAT_EQ(unit->HealthSystem()->Health(), 120);
}

TEST_F(UpgradeTest, SavedLevelsOutsideTheRangeAreClampedAndTheRestOfTheSaveIsKept) {
    // These two fields are set before WriteSave(), which overwrites only the money, the upgrade
    // levels and the attempts and then saves the whole record.
    GameSaver::Save().LevelInfo.Level = 4;
    GameSaver::Save().UnlockedCombos = {0, 2};
    WriteSave(77, {14, -3}, 2);
    // Building the fighter is enough to bring 14 down to the cap of 10 and -3 up to 0, with an
    // error logged for each field.
    BuildFighter();
    EXPECT_EQ(health->Level(), 10);
    EXPECT_EQ(damage->Level(), 0);
    EXPECT_TRUE(Log().Contains("Upgrades.HealthUpgradeLevel", Platform::LogLevel::Error));
    EXPECT_TRUE(Log().Contains("Upgrades.DamageUpgradeLevel", Platform::LogLevel::Error));
    const auto [levels, money] = SavedOnDisk();
    EXPECT_EQ(levels, CharacterUpgrade(10, 0));
    EXPECT_EQ(money, 77);
    // SavedOnDisk() has just dropped the record in memory, so these values come from the file and
    // not from the assignments at the top.
    EXPECT_EQ(GameSaver::Save().LevelInfo.Level, 4);
    EXPECT_EQ(GameSaver::Save().LevelInfo.AttemptsCount, 2);
    EXPECT_EQ(GameSaver::Save().UnlockedCombos, (std::vector<int>{0, 2}));
}

TEST_F(UpgradeTest, TheReminderShowsAfterTheThirdAttemptOnlyWhenAPriceCanBePaid) {
    struct Case {
        int attempts;
        int money;
        CharacterUpgrade levels;
        bool shown;
    };
    // The money of 99 is one short of the first price, which pins the lower edge of what can be
    // paid.
    const Case cases[] = {
        {2, 500, {0, 0}, false}, // the second attempt
        {3, 500, {0, 0}, true},     {3, 99, {0, 0}, false},
        {3, 150, {1, 4}, true},     // health at 150 can be paid, damage at 300 cannot
        {4, 5000, {10, 10}, false}, // both at the cap: nothing to buy
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.attempts) + " attempts, " + std::to_string(c.money) + " money");
        WriteSave(c.money, c.levels, c.attempts);
        // The reminder knows prices only through the two upgrades, and they get their saved levels
        // from the fighter's upgrade system, so the fighter is built first.
        BuildFighter();
        auto& popup = CreateObject("Reminder");
        popup.SetActive(false);
        auto* gate = popup.AddComponent<Tovel::Activation::Activatable>();
        auto* reminder = popup.AddComponent<Brakka::UpgradesReminder>();
        // Two lost attempts have to lie behind the player, so attempt 3 is the first that may show
        // the reminder.
        reminder->_remindAfterLevelLoses = 2;
        reminder->_activator = gate;
        reminder->_healthUpgrade = health;
        reminder->_damageUpgrade = damage;
        popup.SetActive(true);
        StepFrames(1); // it starts
        EXPECT_EQ(gate->CurrentActive, c.shown);
    }
}

TEST_F(UpgradeTest, TheAKeyRemindsAgainOnceAnUpgradeCanBePaid) {
    // Five attempts are more than enough, so the balance alone holds the reminder back: 40 is
    // below the first price of 100, and the 60 added later reach it exactly.
    WriteSave(40, {}, 5);
    BuildFighter();
    auto& popup = CreateObject("Reminder");
    // This popup is active from the start, so its fields must be set before the first frame is
    // stepped, when the reminder starts.
    auto* gate = popup.AddComponent<Tovel::Activation::Activatable>();
    auto* reminder = popup.AddComponent<Brakka::UpgradesReminder>();
    reminder->_activator = gate;
    reminder->_healthUpgrade = health;
    reminder->_damageUpgrade = damage;
    StepFrames(2);
    EXPECT_FALSE(gate->CurrentActive);
    Currency::AddMoney(60);
    StepFrames(2);
    EXPECT_FALSE(gate->CurrentActive); // nothing asks until the key
    KeyDown(Platform::Key::A);
    StepFrames(1);
    // The key is released after one frame so that it does not stay down for the rest of the run.
    KeyUp(Platform::Key::A);
    EXPECT_TRUE(gate->CurrentActive);
}

TEST_F(UpgradeTest, TheColorSwapperStepsRoundItsColoursAndIgnoresIndicesOutsideThem) {
    auto* text = CreateObject("Label").AddComponent<Platform::Text>();
    auto* swapper = text->GetGameObject().AddComponent<Brakka::TextColorSwapper>();
    const Platform::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    swapper->_text = text;
    swapper->_colors = {red, green, blue};
    swapper->SetColor(2);
    EXPECT_EQ(text->GetColor(), blue);
    // From the last index, 2, the step wraps round to 0 and recolours the text at once.
    swapper->SwapColors();
    EXPECT_EQ(swapper->Current(), 0);
    EXPECT_EQ(text->GetColor(), red);
    // Only the index moves here; the text keeps its red until a colour is applied.
    swapper->IncreaseIndex();
    EXPECT_EQ(swapper->Current(), 1);
    EXPECT_EQ(text->GetColor(), red);
    // 3 is the first index past the three colours and -1 the last one before them; both leave
    // index and text alone, with no wrapping or clamping.
    for (int outside : {3, -1}) {
        swapper->SetColor(outside);
        EXPECT_EQ(swapper->Current(), 1);
        EXPECT_EQ(text->GetColor(), red);
    }
    swapper->_colors.clear();
    swapper->SwapColors(); // an empty list changes nothing
    EXPECT_EQ(text->GetColor(), red);
}

TEST_F(UpgradeTest, ACapBelowZeroIsAContentErrorNamingTheAssetAndTheField) {
    try {
        // Loading itself must throw. If it returns, the next line records the failure, and an
        // exception of another type is not caught here and fails the test too.
        Platform::Resources::Load<UpgradeComponent>("BadUpgrade");
        ADD_FAILURE() << "no error";
    } catch (const Platform::ContentError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("BadUpgrade"), std::string::npos) << message;
        EXPECT_NE(message.find("_maxLevel"), std::string::npos) << message;
    }
}

} // namespace
