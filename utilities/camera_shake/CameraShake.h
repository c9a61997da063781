#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"

namespace Tovel::CameraEffects {

// What shook the camera; each has its own strength in content.
enum class ShakeKind { Finisher, Wall };

// On the camera itself (a child of its rig): a short, fading shake when something heavy lands.
// Only the camera's local offset moves, so whatever was sized to the rig (the screen bounds) and
// the game's rules stay put; the shake is a function of time, never of a random draw.
class CameraShake : public Platform::Component {
public:
    // Asks every camera shake for a kick; a stronger kick replaces a weaker one in progress.
    static void Kick(ShakeKind kind);
    // Forgets a pending kick (a new scene, or a test).
    static void Reset();

    void Start() override;
    void LateUpdate() override;
    // The offset this shake adds to the camera now.
    Platform::Vector3 Offset() const { return _applied; }

    static void Describe(Platform::Fields<CameraShake>& f) {
        f.Add("_finisherAmplitude", &CameraShake::_finisherAmplitude)
            .Add("_wallAmplitude", &CameraShake::_wallAmplitude)
            .Add("_seconds", &CameraShake::_seconds)
            .Add("_frequency", &CameraShake::_frequency);
    }

    // Metres at the start of the shake.
    float _finisherAmplitude = 0.08f;
    float _wallAmplitude = 0.12f;
    // How long a shake fades over, in real seconds (slow motion does not stretch it).
    float _seconds = 0.25f;
    // Swings per second.
    float _frequency = 22;

private:
    float AmplitudeOf(ShakeKind kind) const;

    Platform::Vector3 _rest{};
    Platform::Vector3 _applied{};
    float _amplitude = 0;
    float _elapsed = 0;
    long _seenKick = 0;
};

} // namespace Tovel::CameraEffects
