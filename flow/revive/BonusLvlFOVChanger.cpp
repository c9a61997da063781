/*
 * Subscribes to level loads and sets the camera's field of view when the bonus flag is on at that
 * moment.
 */
#include "flow/revive/BonusLvlFOVChanger.h"

#include "flow/LevelSequencer.h"

namespace Brakka {

void BonusLvlFOVChanger::Awake() {
    if (LevelManager* manager = _levelManager.Get()) {
        manager->OnLevelLoaded.Subscribe(this, [this](BrakkaLevel* level) { CheckFOV(level); });
        _subscribed = manager;
    }
}

void BonusLvlFOVChanger::OnDestroy() {
    // Uses the manager remembered by Awake; the reference is empty if no subscription was made.
    if (LevelManager* manager = _subscribed.Get()) manager->OnLevelLoaded.Unsubscribe(this);
}

void BonusLvlFOVChanger::CheckFOV(BrakkaLevel*) {
    if (!BonusLvlManager::BonusLvlActivated) return;
    if (Platform::Camera* camera = _camera.Get()) camera->SetFieldOfView(_targetFOV);
}

} // namespace Brakka
