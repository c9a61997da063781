#pragma once

#include "fighters/bounds/BaseBounds.h"
#include "fighters/bounds/IZBounds.h"

namespace Brakka {

// The player's current stage box, switched in and out by the stages.
class PlayerMovementBounds : public Platform::Component, public IZBounds {
public:
    void SetBounds(PlayerStageBounds* newBounds) { _currentBounds = newBounds; }
    PlayerStageBounds* CurrentBounds() const { return _currentBounds.Get(); }
    bool Active() const override { return _active; }
    void SetActive(bool active) override { _active = active; }
    // Without an active box every move passes.
    bool CheckCollisionZ(const Platform::Vector3& startPos, const Platform::Vector3& moveDelta,
                         Platform::Vector3& boundedPos) override;

    static void Describe(Platform::Fields<PlayerMovementBounds>& f) {
        f.Add("_active", &PlayerMovementBounds::_active)
            .Add("_currentBounds", &PlayerMovementBounds::_currentBounds);
        f.Method("SetActive", &PlayerMovementBounds::SetActive);
    }

    bool _active = false;
    Platform::Ref<PlayerStageBounds> _currentBounds;
};

// Gives the player's movement bounds their box when the scene starts.
class SetBoundsAtStart : public Platform::Component {
public:
    void Start() override;

    static void Describe(Platform::Fields<SetBoundsAtStart>& f) {
        f.Add("_playerMovementBounds", &SetBoundsAtStart::_playerMovementBounds)
            .Add("_playerStageBounds", &SetBoundsAtStart::_playerStageBounds);
    }

    Platform::Ref<PlayerMovementBounds> _playerMovementBounds;
    Platform::Ref<PlayerStageBounds> _playerStageBounds;
};

} // namespace Brakka
