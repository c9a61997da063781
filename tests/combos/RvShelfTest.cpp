// The editor's shelf of combos that a rewarded video buys.

#include "app/GameTypes.h"
#include "combat/combos/ComboManager.h"
#include "combat/combos/ComboSequenceHandler.h"
#include "combos/preview/RvComboContainer.h"
#include "combos/unlock/ComboUnlockManager.h"
#include "flow/LevelSequencer.h"
#include "persistence/GameSaver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

#include <vector>

using namespace Brakka;

namespace {

// Builds a shelf by hand, without a scene: a player's combo handler, the unlock manager and three
// cells. The combo count, the bonus level flag and the loaded save are static, so they are set for
// each test.
class RvShelfTest : public Testing::EngineTest {
protected:
    RvShelfTest() : EngineTest(BRAKKA_CONTENT_DIR) {
        RegisterGameTypes();
        GameSaver::ForgetLoadedRecord();
        BonusLvlManager::BonusLvlActivated = false;
        ComboManager::SetComboCount(10);
    }
    ~RvShelfTest() override {
        ComboManager::SetComboCount(0);
        Platform::Resources::ClearCache();
        GameSaver::ForgetLoadedRecord();
    }

    // Combos [5, 7, 9] on three places, with these bought before.
    RvComboContainer& Shelf(std::vector<int> alreadyBought) {
        // The save is filled before any component is made, because the shelf leaves out combos
        // that were bought earlier.
        GameSaver::Save().UnlockedCombos = {0};
        GameSaver::Save().UnlockedRvInventoryCombos = std::move(alreadyBought);
        Platform::GameObject& player = CreateObject("Player");
        // The object stays inactive until _playerHandler is set, so code that runs on activation
        // already sees the right value. The shelf below is wired in the same way, with its
        // listener added before it wakes.
        player.SetActive(false);
        handler = player.AddComponent<ComboSequenceHandler>();
        handler->_playerHandler = true;
        player.SetActive(true);
        Platform::GameObject& managerObject = CreateObject("Combos");
        auto* manager = managerObject.AddComponent<ComboUnlockManager>();
        Platform::GameObject& shelfObject = CreateObject("Shelf");
        shelfObject.SetActive(false);
        shelf = shelfObject.AddComponent<RvComboContainer>();
        shelf->_rvCombos = {5, 7, 9};
        shelf->_rvIconTemplate = Platform::Resources::LoadTemplate("RvComboIcon");
        shelf->_comboUnlockManager = manager;
        for (int i = 0; i < 3; ++i) {
            Platform::GameObject& place =
                CreateObject("Place" + std::to_string(i), &shelfObject.GetTransform());
            place.AddComponent<Platform::RectTransform>();
            // Cell i and places[i] are added in the same pass and belong to the same object, which
            // ExpectPlaces relies on.
            shelf->_rvComboCells.emplace_back(place.AddComponent<ComboCell>());
            places.push_back(&place.GetTransform());
        }
        shelf->OnComboUnlcoked.AddListener([this] { ++bought; });
        shelfObject.SetActive(true);
        return *shelf;
    }
    // Place i holds the icon of this combo.
    void ExpectPlaces(const std::vector<int>& combos) {
        ASSERT_EQ(shelf->Icons().size(), combos.size());
        for (std::size_t i = 0; i < combos.size(); ++i) {
            // Icon i must sit in place i, whatever was removed before it. With 7 bought, the icons
            // are 5 and 9, and 9 hangs in the second place, not the third.
            EXPECT_EQ(shelf->Icons()[i]->ComboIndex(), combos[i]);
            EXPECT_EQ(shelf->Icons()[i]->GetTransform().GetParent(), places[i]);
        }
    }

    ComboSequenceHandler* handler = nullptr;
    RvComboContainer* shelf = nullptr;
    std::vector<Platform::Transform*> places;
    int bought = 0;
};

TEST_F(RvShelfTest, BoughtCombosLeaveTheShelfAndTheRestCloseTheGap) {
    Shelf({7});
    ExpectPlaces({5, 9});
    GameSaver::Save().NewComboUnlocked = true;
    // Taken before the purchase, since the bought icon leaves Icons(). Its object is switched off
    // and can still be asked about afterwards.
    RvComboIcon* five = shelf->Icons()[0].Get();
    shelf->OnIconPressed(five);
    shelf->UnlockRvCombo();
    ExpectPlaces({9});
    EXPECT_FALSE(five->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(handler->IsComboUnlocked(5));
    // The new purchase goes behind the older one, so the order is 7, then 5.
    EXPECT_EQ(GameSaver::Save().UnlockedRvInventoryCombos, (std::vector<int>{7, 5}));
    EXPECT_FALSE(GameSaver::Save().NewComboUnlocked) << "the player is in the editor already";
    EXPECT_EQ(shelf->CurrentIcon(), nullptr);
    EXPECT_EQ(bought, 1);
}

TEST_F(RvShelfTest, AComboProgressionUnlockedStaysOnTheShelfAndBuyingItDoesNothing) {
    Shelf({});
    // Unlocked through the handler, 9 does not enter the list of bought combos. That list decides
    // what leaves the shelf, so the icon at index 2 is still 9 and pressing it is possible.
    handler->UnlockCombo(9);
    shelf->OnIconPressed(shelf->Icons()[2].Get());
    shelf->UnlockRvCombo();
    ExpectPlaces({5, 7, 9});
    EXPECT_TRUE(GameSaver::Save().UnlockedRvInventoryCombos.empty());
    EXPECT_EQ(bought, 0);
    shelf->UnlockRvCombo();
    EXPECT_EQ(bought, 0);
}

} // namespace
