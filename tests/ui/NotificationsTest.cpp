// The finish screens' pop-ups: flagged by game logic, shown one after another in the screen's order.

#include "combos/notifications/NotificationsManager.h"
#include "tests/support/EngineTest.h"

#include "platform/core/GameObject.h"

#include <vector>

namespace {

using Brakka::Notification;
using Brakka::NotificationOrder;
using Brakka::NotificationType;
using Tovel::Activation::Activatable;

class NotificationsTest : public Testing::EngineTest {
protected:
    // One screen whose pop-ups are plain gates (their CurrentActive says whether they show).
    NotificationOrder& Screen(const std::vector<NotificationType>& types) {
        Platform::GameObject& screen = CreateObject("Screen");
        order = screen.AddComponent<NotificationOrder>();
        for (NotificationType type : types) {
            Platform::GameObject& holder = CreateObject("Popup", &screen.GetTransform());
            Notification* notification = holder.AddComponent<Notification>();
            notification->_objectToActivate = holder.AddComponent<Activatable>();
            notification->_type = type;
            order->_notificationOrder.emplace_back(notification);
            popups.push_back(notification);
        }
        return *order;
    }
    bool Shown(std::size_t index) const { return popups[index]->_objectToActivate->CurrentActive; }

    NotificationOrder* order = nullptr;
    std::vector<Notification*> popups;
};

TEST_F(NotificationsTest, ADuePopupHoldsTheSequenceUntilItIsClosed) {
    Screen({NotificationType::ComboUnlocked, NotificationType::WatchRVForCombo, NotificationType::AddMoney,
            NotificationType::FinishButton});
    order->EnableNotification(NotificationType::WatchRVForCombo);
    order->EnableNotification(NotificationType::FinishButton);
    order->Execute();
    StepFrames(3);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(3)) << "the finish button waits for the offer to be closed";
    popups[1]->Close();
    StepFrames(2);
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_TRUE(Shown(3));
    EXPECT_TRUE(order->Showing());
    popups[3]->Close();
    StepFrames(2);
    EXPECT_FALSE(order->Showing());
}

TEST_F(NotificationsTest, AnAutoClosingPopupLetsTheNextShowInTheSamePass) {
    Screen({NotificationType::ComboUnlocked, NotificationType::AddedMoney, NotificationType::FinishButton});
    popups[1]->_autoClose = true;
    popups[1]->_needToShow = true;
    popups[2]->_needToShow = true;
    order->Execute();
    // No frame has passed: the pop-ups before and the auto-closing one went by inside the call.
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(Shown(2));
}

TEST_F(NotificationsTest, ExecuteDuringAShowingStartsNoSecondOne) {
    Screen({NotificationType::Revive, NotificationType::FinishButton});
    popups[0]->_needToShow = true;
    popups[1]->_needToShow = true;
    order->Execute();
    order->Execute();
    StepFrames(3);
    // A second showing would have passed the shown revive offer and shown the finish button.
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
}

TEST_F(NotificationsTest, FlagsReachOnlyTheFirstPopupOfTheirTypeOnTheirScreen) {
    NotificationOrder& win = Screen({NotificationType::FreeBonusLvl, NotificationType::FreeBonusLvl});
    // The manager publishes its screens when it wakes: build it switched off, then wake it.
    Platform::GameObject& managerObject = CreateObject("Manager");
    managerObject.SetActive(false);
    auto* manager = managerObject.AddComponent<Brakka::NotificationsManager>();
    manager->_notificationScreens = {Platform::Ref<NotificationOrder>(&win)};
    managerObject.SetActive(true);

    Brakka::NotificationsManager::EnableNotification(NotificationType::Revive,
                                                     Brakka::ShowOnScreen::WinScreen);
    EXPECT_FALSE(popups[0]->NeedToShow());
    EXPECT_FALSE(popups[1]->NeedToShow());
    Brakka::NotificationsManager::EnableNotification(NotificationType::FreeBonusLvl,
                                                     Brakka::ShowOnScreen::WinScreen);
    EXPECT_TRUE(popups[0]->NeedToShow());
    EXPECT_FALSE(popups[1]->NeedToShow());
    // The lose screen is not in this scene: an error, not a read past the list.
    Brakka::NotificationsManager::EnableNotification(NotificationType::Revive,
                                                     Brakka::ShowOnScreen::LoseScreen);
    EXPECT_EQ(Log().Count(Platform::LogLevel::Error), 1);
}

TEST_F(NotificationsTest, AScreenClosedMidwayStartsAgainFromTheFirstPopup) {
    Screen({NotificationType::Revive, NotificationType::FinishButton});
    popups[0]->_needToShow = true;
    order->Execute();
    StepFrames(2);
    order->GetGameObject().SetActive(false);
    EXPECT_FALSE(order->Showing());
    popups[0]->Close();
    popups[1]->_needToShow = true;
    order->GetGameObject().SetActive(true);
    order->Execute();
    EXPECT_TRUE(Shown(1));
}

} // namespace
