#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"

namespace Tovel::CameraEffects {

// On the camera itself (a child of its rig): turns the camera toward something worth a look (a
// boss walking in) for a while, then back. Only the camera's own turn changes, never its rig or
// position, so whatever was sized to the rig (the screen bounds) and the game's rules stay put;
// the hold counts game time, so it pauses and slows with the game.
class CameraHold : public Platform::Component {
public:
    // Asks every camera hold to look at target for seconds of game time (a new hold replaces one
    // in progress). A missing target or no time releases the hold.
    static void HoldOn(Platform::GameObject* target, float seconds);
    static void Release();
    // A hold is asked for and its time has not run out.
    static bool Holding();

    void Start() override;
    void LateUpdate() override;
    // How far the camera is turned toward the target now, 0 (at rest) to _strength.
    float Weight() const { return _weight; }

    static void Describe(Platform::Fields<CameraHold>& f) {
        f.Add("_strength", &CameraHold::_strength).Add("_turnSeconds", &CameraHold::_turnSeconds);
    }

    // The share of the turn that would centre the target: 1 centres it, less keeps the rig's
    // fighter in view too.
    float _strength = 0.75f;
    // Game seconds the camera takes to turn to the target, and back.
    float _turnSeconds = 0.35f;

private:
    float TurnToward(const Platform::Vector3& target) const;

    Platform::Quaternion _rest{1, 0, 0, 0};
    float _weight = 0;
    float _degrees = 0;
};

} // namespace Tovel::CameraEffects
