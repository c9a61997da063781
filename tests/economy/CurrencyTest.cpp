/*
 * Checks the shared money balance: adding, taking, saving, the events it raises and the label that
 * displays it. The fixture subscribes to the three currency events and logs each one with the
 * balance read at that moment, so a test can compare the order of events and whether the balance
 * had already changed. The saved balance is read back separately, after dropping the record held
 * in memory.
 */
#include "economy/Currency.h"
#include "economy/CurrencyDrawer.h"
#include "platform/ui/Text.h"
#include "tests/enemies/EnemyFixture.h"

#include <limits>
#include <string>
#include <vector>

namespace {

using Brakka::Currency;
using Brakka::GameSaver;

// Records the currency events as "added 5 @ 15": what was raised and the balance seen by then.
class CurrencyTest : public Brakka::Testing::EnemyTest {
protected:
    // The events are static and outlive the fixture. The destructor has to remove these handlers,
    // or a later change of balance would call into a destroyed object.
    CurrencyTest() {
        Currency::OnAddedCount.Subscribe(this, [this](int v) { Record("added", v); });
        Currency::OnGettedCount.Subscribe(this, [this](int v) { Record("taken", v); });
        Currency::OnCurrencyChanged.Subscribe(this, [this](int v) { Record("balance", v); });
    }
    ~CurrencyTest() override {
        Currency::OnAddedCount.Unsubscribe(this);
        Currency::OnGettedCount.Unsubscribe(this);
        Currency::OnCurrencyChanged.Unsubscribe(this);
    }
    void Record(const char* what, int value) {
        events.push_back(std::string(what) + " " + std::to_string(value) + " @ " +
                         std::to_string(Currency::Value()));
    }
    // The balance as a fresh start of the program would read it from the file.
    int SavedBalance() {
        // Without this the record already in memory would answer, and a balance that never reached
        // the file would go unnoticed.
        GameSaver::ForgetLoadedRecord();
        return GameSaver::Save().Currency;
    }
    std::vector<std::string> events;
};

TEST_F(CurrencyTest, AddingAndTakingPersistFirstThenTellTheAmountThenTheBalance) {
    EXPECT_EQ(Currency::Value(), 0); // a new save
    Currency::AddMoney(15);
    EXPECT_TRUE(Currency::GetMoney(5));
    EXPECT_EQ(events, (std::vector<std::string>{"added 15 @ 15", "balance 15 @ 15", "taken 5 @ 10",
                                                "balance 10 @ 10"}));
    EXPECT_EQ(SavedBalance(), 10);
}

constexpr int kFull = std::numeric_limits<int>::max();

struct MoneyCase {
    const char* name;
    int start;
    bool add; // AddMoney, else GetMoney
    int amount;
    // Read for GetMoney rows alone; AddMoney rows carry true but it is not compared.
    bool expectedResult;
    int expectedBalance;
    std::vector<std::string> expectedEvents;
};

TEST_F(CurrencyTest, TheRulesOfAddingAndTaking) {
    // Zero is treated differently by the two calls: adding nothing raises no event, while taking
    // nothing succeeds and raises both. Taking -5 is refused, since subtracting it would raise 7
    // to 12. The nearly full purse reports the 100 asked for, although there is room for 5.
    const std::vector<MoneyCase> cases = {
        {"adding nothing", 7, true, 0, true, 7, {}},
        {"adding a negative amount", 7, true, -5, true, 7, {}},
        {"taking all of it", 7, false, 7, true, 0, {"taken 7 @ 0", "balance 0 @ 0"}},
        {"taking one more than there is", 6, false, 7, false, 6, {}},
        {"taking nothing", 6, false, 0, true, 6, {"taken 0 @ 6", "balance 6 @ 6"}},
        // A full purse stays full instead of wrapping to a negative balance that gets saved.
        {"adding to a nearly full purse",
         kFull - 5,
         true,
         100,
         true,
         kFull,
         {"added 100 @ 2147483647", "balance 2147483647 @ 2147483647"}},
        {"taking a negative amount", 7, false, -5, false, 7, {}},
        {"setting a negative balance", -3, true, 0, true, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Currency::SetValue(c.start);
        // Drops whatever SetValue raised, leaving just the events of the call under test.
        events.clear();
        if (c.add) {
            Currency::AddMoney(c.amount);
        } else {
            EXPECT_EQ(Currency::GetMoney(c.amount), c.expectedResult);
        }
        EXPECT_EQ(Currency::Value(), c.expectedBalance);
        EXPECT_EQ(events, c.expectedEvents);
        EXPECT_EQ(SavedBalance(), c.expectedBalance);
    }
    Currency::SetValue(4);
    EXPECT_TRUE(Currency::CanGetMoney(4));
    EXPECT_FALSE(Currency::CanGetMoney(5));
}

TEST_F(CurrencyTest, TheDrawerShowsTheBalanceAndFollowsIt) {
    Currency::SetValue(1250);
    auto& label = CreateObject("Label");
    // The label stays inactive while its parts are added, so the drawer already has its text when
    // activation makes it show the balance.
    label.SetActive(false);
    auto* text = label.AddComponent<Platform::Text>();
    auto* drawer = label.AddComponent<Brakka::CurrencyDrawer>();
    drawer->_currencyLabel = text;
    label.SetActive(true);
    EXPECT_EQ(text->GetText(), "1250");
    Currency::GetMoney(1300); // refused: nothing to show
    EXPECT_EQ(text->GetText(), "1250");
    Currency::AddMoney(50);
    EXPECT_EQ(text->GetText(), "1300");
    // SetTarget draws the number it is given, negative ones included, without going through the
    // balance.
    drawer->SetTarget(-20);
    EXPECT_EQ(text->GetText(), "-20");

    GetWorld().DestroyImmediate(label);
    Currency::AddMoney(1);                             // the destroyed drawer is no longer told
    EXPECT_EQ(Currency::OnCurrencyChanged.Count(), 1); // this test's own recorder
}

} // namespace
