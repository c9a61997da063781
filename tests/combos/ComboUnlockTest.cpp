// Unlocking combos by progress: the free and video tables, the win screen's bar and the badge.

#include "combos/unlock/ComboProgressBar.h"
#include "combos/unlock/ComboUnlockManager.h"
#include "combos/unlock/NewComboNotification.h"
#include "tests/combos/ComboProgressionFixture.h"

#include <vector>

using namespace Brakka;

namespace {

class ComboUnlockTest : public Testing::ComboProgressionFixture {
protected:
    // Each pair is a pass count and the combo it brings: by default wins at 2 and 6 unlock 1 and 3
    // for free, and a win at 4 offers 2 for a video. The listeners are attached while the object
    // is inactive, so they are there before the manager starts.
    ComboUnlockManager& Manager(std::vector<ComboUnlockPair> free = {{2, 1}, {6, 3}},
                                std::vector<ComboUnlockPair> video = {{4, 2}}) {
        Platform::GameObject& object = CreateObject("Combos");
        object.SetActive(false);
        manager = object.AddComponent<ComboUnlockManager>();
        manager->_freeUnlockLevels = std::move(free);
        manager->_unlockByRv = std::move(video);
        manager->OnComboUnlocked.AddListener([this](int index) { unlockedEvents.push_back(index); });
        manager->OnCompletedComboRVLevel.AddListener([this] { ++offers; });
        manager->OnBeforeUnlock.Subscribe(this, [this] { ++beforeUnlock; });
        object.SetActive(true);
        return *manager;
    }

    ComboUnlockManager* manager = nullptr;
    std::vector<int> unlockedEvents;
    int offers = 0;
    int beforeUnlock = 0;
};

TEST_F(ComboUnlockTest, FreeEntriesUnlockAtOnceAndVideoEntriesWaitForTheVideo) {
    PlayerHandler();
    WinScreen();
    Manager();
    ASSERT_TRUE(manager->IsEnabled());

    Win(3); // no entry
    EXPECT_TRUE(unlockedEvents.empty());
    // The event before unlocking is raised even when the win matches no entry.
    EXPECT_EQ(beforeUnlock, 1);

    Win(2);
    EXPECT_EQ(unlockedEvents, (std::vector<int>{1}));
    EXPECT_TRUE(Flagged(NotificationType::ComboUnlocked));
    EXPECT_TRUE(handler->IsComboUnlocked(1));
    EXPECT_EQ(GameSaver::Save().UnlockedCombos, (std::vector<int>{0, 1}));
    EXPECT_TRUE(GameSaver::Save().NewComboUnlocked);

    // The flag from Win(2) is cleared by hand; otherwise the check after the video could not tell
    // an old pop-up from a new one.
    popups[NotificationType::ComboUnlocked]->SetNeedToShow(false);
    Win(4);
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(Flagged(NotificationType::WatchRVForCombo));
    EXPECT_EQ(manager->CurrentComboToUnlock(), 2);
    EXPECT_FALSE(handler->IsComboUnlocked(2)) << "nothing is unlocked before the video";
    // The direct call takes the place of a watched video; it unlocks the combo that Win(4) left as
    // the current one.
    manager->UnlockCurrentCombo();
    EXPECT_TRUE(handler->IsComboUnlocked(2));
    EXPECT_FALSE(Flagged(NotificationType::ComboUnlocked)) << "a bought combo needs no pop-up";

    Win(6);
    // Combo 2 is in the list too, so a combo got by video raises the same event and just skips the
    // pop-up.
    EXPECT_EQ(unlockedEvents, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(GameSaver::Save().UnlockedCombos, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ComboUnlockTest, ALevelInBothTablesUnlocksForFreeAndAKnownComboRaisesNothing) {
    PlayerHandler();
    WinScreen();
    // Pass count 2 brings combo 1 for free and combo 5 for a video; the free entry wins and no
    // offer is made.
    Manager({{2, 1}}, {{2, 5}});
    Win(2);
    EXPECT_EQ(unlockedEvents, (std::vector<int>{1}));
    EXPECT_FALSE(Flagged(NotificationType::WatchRVForCombo));
    EXPECT_EQ(offers, 0);

    // Both marks left by Win(2) are cleared so that the two refused calls can be seen to set
    // neither.
    popups[NotificationType::ComboUnlocked]->SetNeedToShow(false);
    GameSaver::Save().NewComboUnlocked = false;
    EXPECT_FALSE(manager->UnlockCombo(1, true));
    EXPECT_FALSE(manager->UnlockCombo(9, true)) << "outside the game's combos";
    EXPECT_EQ(unlockedEvents, (std::vector<int>{1}));
    EXPECT_FALSE(Flagged(NotificationType::ComboUnlocked));
    EXPECT_FALSE(GameSaver::Save().NewComboUnlocked);
}

TEST_F(ComboUnlockTest, ABonusWinUnlocksAndOffersNothing) {
    PlayerHandler();
    WinScreen();
    Manager();
    // The manager is already active and 2 and 4 are entries in its tables, so the bonus flag alone
    // holds these wins back.
    BonusLvlManager::BonusLvlActivated = true;
    Win(2);
    Win(4);
    EXPECT_EQ(beforeUnlock, 0);
    EXPECT_TRUE(unlockedEvents.empty());
    EXPECT_EQ(offers, 0);
    EXPECT_FALSE(Flagged(NotificationType::ComboUnlocked));
    EXPECT_FALSE(Flagged(NotificationType::WatchRVForCombo));
}

TEST_F(ComboUnlockTest, WithoutKnownCombosUnlockingStaysOffForThePlay) {
    // The fixture's nine is replaced before the manager starts, since the manager turns itself off
    // when it finds the count at zero.
    ComboManager::SetComboCount(0);
    PlayerHandler();
    Manager();
    EXPECT_FALSE(manager->IsEnabled());
    Win(2);
    EXPECT_EQ(beforeUnlock, 0);
    EXPECT_TRUE(unlockedEvents.empty());
}

struct SegmentCase {
    int passed;
    float from, to;
    bool pulse, closed;
};

TEST(ComboProgressSegmentTest, EachWinFillsOnePieceOfTheSegmentTowardTheNextCombo) {
    // Free {(2, 1), (6, 3)}, video {(4, 2)}: the segments are 0..2, 3..4 and 5..6.
    const std::vector<int> keys = {2, 6, 4};
    // A segment runs from the count after one key up to the next key and is split evenly: 0..2 has
    // three counts, so a count of 1 goes from 1/3 to 2/3, while 3..4 has two pieces of 1/2.
    // Reaching a key before the last ends at 1 with comboUnlocked set. The last key, 6, already
    // closes the bar. The keys may come unsorted.
    const SegmentCase cases[] = {
        {0, 0, 1.0f / 3, false, false}, {1, 1.0f / 3, 2.0f / 3, false, false},
        {2, 2.0f / 3, 1, true, false},  {3, 0, 0.5f, false, false},
        {4, 0.5f, 1, true, false},      {5, 0, 0.5f, false, false},
        {6, 0, 0, false, true},         {9, 0, 0, false, true},
    };
    for (const SegmentCase& c : cases) {
        const ComboProgressSegment s = ComboProgressBar::SegmentFor(keys, c.passed);
        SCOPED_TRACE("PassThrough " + std::to_string(c.passed));
        EXPECT_EQ(s.closed, c.closed);
        if (c.closed) continue;
        EXPECT_FLOAT_EQ(s.fillAmount, c.from);
        EXPECT_FLOAT_EQ(s.targetFillAmount, c.to);
        EXPECT_EQ(s.comboUnlocked, c.pulse);
    }
}

class ComboProgressBarTest : public ComboUnlockTest {
protected:
    // WinScreen and Manager must run first, as the bar takes its pop-up and its manager from them.
    // The pop-up is flagged beforehand, so a test can see the bar withdraw it.
    ComboProgressBar& Bar() {
        Platform::GameObject& object = CreateObject("Bar");
        object.SetActive(false);
        bar = object.AddComponent<ComboProgressBar>();
        bar->_comboUnlockManager = manager;
        bar->_notification = popups[NotificationType::ComboProgressbar];
        fill = CreateObject("Fill", &object.GetTransform()).AddComponent<Platform::UiImage>();
        bar->_fill = fill;
        ease = object.AddComponent<Tovel::EasingUtils::EaseFloat>();
        bar->_easeFloat = ease;
        popups[NotificationType::ComboProgressbar]->SetNeedToShow(true);
        object.SetActive(true);
        return *bar;
    }
    ComboProgressBar* bar = nullptr;
    Platform::UiImage* fill = nullptr;
    Tovel::EasingUtils::EaseFloat* ease = nullptr;
};

TEST_F(ComboProgressBarTest, AWinSetsTheFillAndItsEaseAndPastTheLastEntryTheBarCloses) {
    PlayerHandler();
    WinScreen();
    Manager();
    Bar();
    Win(3);
    // The image shows where the piece starts and the ease holds where it ends, 0 to 0.5 for the
    // first half of segment 3..4.
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0);
    EXPECT_FLOAT_EQ(ease->StartValue(), 0);
    EXPECT_FLOAT_EQ(ease->EndValue(), 0.5f);
    EXPECT_FALSE(bar->ComboUnlocked());
    Win(4);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(ease->EndValue(), 1);
    EXPECT_TRUE(bar->ComboUnlocked());

    Notification* notification = popups[NotificationType::ComboProgressbar];
    Win(7);
    EXPECT_TRUE(notification->ShowComplete());
    EXPECT_FALSE(notification->GetGameObject().IsActiveSelf());
}

TEST_F(ComboProgressBarTest, ABonusLevelOrNothingLeftToUnlockDisablesTheBar) {
    PlayerHandler();
    WinScreen();
    Manager();
    Bar();
    BonusLvlManager::BonusLvlActivated = true;
    // The flag changes after the bar was activated, so the check is run by hand.
    bar->CheckEnabled(nullptr);
    EXPECT_FALSE(bar->IsBarEnabled());
    EXPECT_FALSE(popups[NotificationType::ComboProgressbar]->NeedToShow());
}

TEST_F(ComboUnlockTest, TheBadgeShowsOnceAfterAnUnlock) {
    GameSaver::Save().NewComboUnlocked = true;
    // Two badges are made over the same save: activating the first shows its icon and clears the
    // flag, so the second finds nothing new.
    for (bool expected : {true, false}) {
        Platform::GameObject& object = CreateObject("Badge");
        object.SetActive(false);
        auto* icon = object.AddComponent<Platform::UiImage>();
        object.AddComponent<NewComboNotification>()->_notificationIcon = icon;
        object.SetActive(true);
        EXPECT_EQ(icon->IsEnabled(), expected);
    }
    EXPECT_FALSE(GameSaver::Save().NewComboUnlocked);
}

} // namespace
