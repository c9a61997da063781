/*
 * Prepares the shared state for tests of combo progress and plays a won level into it. The save
 * record, bonus flag and combo count are static, so the constructor sets them and the destructor
 * resets them, or one test would leak into the next. A test builds the handler and, if it needs
 * one, the win screen, then its own listeners, and calls Win, which stores the pass count and
 * raises the level event. Flagged then reads the result from the pop-ups that WinScreen put in the
 * map.
 */
#pragma once

#include "combat/CombatMoveTypes.h"
#include "combat/combos/ComboManager.h"
#include "combat/combos/ComboSequenceHandler.h"
#include "combos/notifications/NotificationsManager.h"
#include "flow/GameController.h"
#include "flow/LevelSequencer.h"
#include "persistence/GameSaver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/UiRegistration.h"
#include "tests/support/EngineTest.h"

#include <map>
#include <vector>

namespace Testing {

// A player's combo sequence handler, a game with nine combos and a win screen whose combo
// pop-ups are plain gates, on a fresh save.
class ComboProgressionFixture : public EngineTest {
protected:
    ComboProgressionFixture() {
        Platform::RegisterUiTypes();
        Brakka::RegisterCombatMoveTypes();
        Brakka::GameSaver::ForgetLoadedRecord();
        Brakka::BonusLvlManager::BonusLvlActivated = false;
        // Nine combos have the indices 0 to 8, so 9 is the first one out of range.
        Brakka::ComboManager::SetComboCount(9);
    }
    ~ComboProgressionFixture() override {
        Brakka::BonusLvlManager::BonusLvlActivated = false;
        Brakka::ComboManager::SetComboCount(0);
        Brakka::GameSaver::ForgetLoadedRecord();
        Platform::Resources::ClearCache();
    }

    Brakka::ComboSequenceHandler& PlayerHandler(int size = 4) {
        Platform::GameObject& object = CreateObject("Player");
        // The object stays inactive until the size and the player flag are set, so the handler
        // already has them when it is activated.
        object.SetActive(false);
        handler = object.AddComponent<Brakka::ComboSequenceHandler>();
        handler->_sequenceSize = size;
        handler->_playerHandler = true;
        object.SetActive(true);
        return *handler;
    }

    // The win screen with the three combo pop-ups, flagged through the notifications manager.
    void WinScreen() {
        using Brakka::NotificationType;
        Platform::GameObject& screen = CreateObject("Win");
        auto* order = screen.AddComponent<Brakka::NotificationOrder>();
        for (NotificationType type : {NotificationType::ComboUnlocked, NotificationType::ComboProgressbar,
                                      NotificationType::WatchRVForCombo}) {
            Platform::GameObject& holder = CreateObject("Popup", &screen.GetTransform());
            auto* notification = holder.AddComponent<Brakka::Notification>();
            notification->_type = type;
            order->_notificationOrder.emplace_back(notification);
            popups[type] = notification;
        }
        Platform::GameObject& managerObject = CreateObject("Notifications");
        managerObject.SetActive(false);
        auto* manager = managerObject.AddComponent<Brakka::NotificationsManager>();
        manager->_notificationScreens = {order};
        managerObject.SetActive(true);
    }
    // WinScreen must run first: the map gives a null pointer for a type it does not hold.
    bool Flagged(Brakka::NotificationType type) { return popups[type]->NeedToShow(); }

    // A level won after `passed` earlier wins.
    static void Win(int passed) {
        // The count is stored before the event is raised, because listeners read it from the save.
        Brakka::GameSaver::Save().LevelInfo.PassThrough = passed;
        Brakka::GameController::OnLevelCompletedEvent.Raise();
    }

    Brakka::ComboSequenceHandler* handler = nullptr;
    std::map<Brakka::NotificationType, Brakka::Notification*> popups;
};

} // namespace Testing
