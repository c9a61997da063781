// Bonus levels: offered on the win screen after the designer's level numbers (for a video or for
// free), and seen through their own lens.

#include "combos/notifications/NotificationsManager.h"
#include "flow/GameController.h"
#include "flow/LevelSequencer.h"
#include "flow/revive/BonusLvlFOVChanger.h"
#include "flow/revive/BonusLvlShowChecker.h"
#include "persistence/GameSaver.h"
#include "tests/support/EngineTest.h"

#include "platform/core/GameObject.h"

namespace {

using Brakka::Notification;
using Brakka::NotificationType;

// Builds a win screen with a video popup and a free popup, plus the checker that picks between
// them. The saved record and the bonus flag are static and outlive a test, so they are cleared
// here to keep one test's values out of the next.
class BonusOfferTest : public Testing::EngineTest {
protected:
    BonusOfferTest() {
        Brakka::GameSaver::ForgetLoadedRecord();
        Platform::GameObject& screens = CreateObject("Screens");
        // Kept off while the popups, the manager and the checker are wired, so that they are first
        // enabled with their lists filled.
        screens.SetActive(false);
        auto* win = CreateObject("Win", &screens.GetTransform()).AddComponent<Brakka::NotificationOrder>();
        for (NotificationType type : {NotificationType::WatchRVForBonusLvl, NotificationType::FreeBonusLvl}) {
            auto* popup = CreateObject("Popup", &screens.GetTransform()).AddComponent<Notification>();
            popup->_type = type;
            win->_notificationOrder.emplace_back(popup);
        }
        // The popups were added in the order of the types above, so the first is the video offer
        // and the second the free one.
        video = win->_notificationOrder[0].Get();
        free = win->_notificationOrder[1].Get();
        screens.AddComponent<Brakka::NotificationsManager>()->_notificationScreens = {
            Platform::Ref<Brakka::NotificationOrder>(win)};
        checker = screens.AddComponent<Brakka::BonusLvlShowChecker>();
        // The two lists overlap at 3 on purpose: after three levels both would match, and the
        // video offer takes precedence.
        checker->_showBonusAfterLvls = {2, 3};
        checker->_showFreeBonusAfterLvls = {3, 4};
        checker->OnNeedToShowBonus.AddListener([this] { ++videoOffers; });
        screens.SetActive(true);
    }
    ~BonusOfferTest() override {
        Brakka::GameSaver::ForgetLoadedRecord();
        Brakka::BonusLvlManager::BonusLvlActivated = false;
    }

    Notification* video = nullptr;
    Notification* free = nullptr;
    Brakka::BonusLvlShowChecker* checker = nullptr;
    int videoOffers = 0;
};

TEST_F(BonusOfferTest, TheLevelsWonBeforeThisWinPickTheOffer) {
    struct Case {
        int passed;
        bool bonusPlay;
        bool video;
        bool free;
    };
    // With the lists {2, 3} and {3, 4}, 1 is in neither, 2 gives the video, 3 is in both and gives
    // the video alone, and 4 gives the free offer.
    for (const Case& c : {Case{1, false, false, false}, Case{2, false, true, false},
                          Case{3, false, true, false}, Case{4, false, false, true},
                          // A won bonus level leaves the count alone: the same offer again.
                          Case{2, true, true, false}}) {
        SCOPED_TRACE(c.passed);
        // The same popups serve every case, so what the previous win asked for is cleared first.
        video->SetNeedToShow(false);
        free->SetNeedToShow(false);
        videoOffers = 0;
        // The count and the bonus flag must be in place before the event is raised, as the checker
        // decides while handling it.
        Brakka::GameSaver::Save().LevelInfo.PassThrough = c.passed;
        Brakka::BonusLvlManager::BonusLvlActivated = c.bonusPlay;
        Brakka::GameController::OnLevelCompletedEvent.Raise();
        EXPECT_EQ(video->NeedToShow(), c.video);
        EXPECT_EQ(videoOffers, c.video ? 1 : 0);
        EXPECT_EQ(free->NeedToShow(), c.free);
    }
}

TEST_F(BonusOfferTest, AGoneCheckerOffersNothing) {
    // The completion event is static and outlives the checker, so the checker has to unsubscribe
    // as it is destroyed. The fixture's checker pointer must not be used after this.
    GetWorld().DestroyImmediate(checker->GetGameObject());
    Brakka::GameSaver::Save().LevelInfo.PassThrough = 2;
    Brakka::GameController::OnLevelCompletedEvent.Raise(); // would reach a destroyed component
    SUCCEED();
}

TEST_F(BonusOfferTest, OnlyABonusLevelChangesTheLens) {
    Platform::GameObject& cameraObject = CreateObject("Camera");
    auto* camera = cameraObject.AddComponent<Platform::Camera>();
    camera->SetFieldOfView(55);
    auto* manager = CreateObject("Levels").AddComponent<Brakka::LevelManager>();
    Platform::GameObject& object = CreateObject("Lens");
    // Off until the manager, the camera and the target are set, so that the changer finds its
    // manager when it is enabled.
    object.SetActive(false);
    auto* changer = object.AddComponent<Brakka::BonusLvlFOVChanger>();
    changer->_levelManager = manager;
    changer->_camera = camera;
    changer->_targetFOV = 70;
    object.SetActive(true);
    // No level is needed for the event: the bonus flag decides, and while it is false the camera
    // keeps its 55 degrees.
    manager->OnLevelLoaded.Raise(nullptr);
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 55);
    // The flag is read when a level is loaded, so it takes a second load event for the lens to
    // change.
    Brakka::BonusLvlManager::BonusLvlActivated = true;
    manager->OnLevelLoaded.Raise(nullptr);
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 70);
}

} // namespace
