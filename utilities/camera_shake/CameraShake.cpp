/*
 * Moves the camera's local position in a short fading wobble. Kick only raises a shared counter
 * and stores the kind; each component compares that counter with the last one it saw in
 * LateUpdate, so one kick reaches several cameras without a list of them.
 */
#include "utilities/camera_shake/CameraShake.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace Tovel::CameraEffects {

namespace {
struct PendingKick {
    long count = 0;
    ShakeKind kind = ShakeKind::Finisher;
};
PendingKick& Pending() {
    static PendingKick pending;
    return pending;
}
} // namespace

void CameraShake::Kick(ShakeKind kind) {
    auto& pending = Pending();
    ++pending.count;
    pending.kind = kind;
}

void CameraShake::Reset() {
    Pending() = {};
}

void CameraShake::Start() {
    _rest = GetTransform().GetLocalPosition();
    // Kicks made before this component started count as seen, so they do not shake it.
    _seenKick = Pending().count;
}

float CameraShake::AmplitudeOf(ShakeKind kind) const {
    return kind == ShakeKind::Wall ? _wallAmplitude : _finisherAmplitude;
}

void CameraShake::LateUpdate() {
    const auto& pending = Pending();
    if (pending.count != _seenKick) {
        _seenKick = pending.count;
        const float fade = _seconds > 0 ? std::max(0.0f, 1.0f - _elapsed / _seconds) : 0.0f;
        const float strength = AmplitudeOf(pending.kind);
        // Compared with what is left of the running shake: at 0.125 of 0.25 s a 0.12 shake is down
        // to 0.06, so a 0.08 kick restarts it; at 0.05 s it is still 0.096 and the kick is
        // dropped.
        if (strength >= _amplitude * fade) {
            _amplitude = strength;
            _elapsed = 0;
        }
    }
    _applied = {};
    if (_amplitude > 0 && _elapsed < _seconds) {
        const float fade = 1.0f - _elapsed / _seconds;
        const float phase = 6.2831853f * _frequency * _elapsed;
        _applied = {0, std::sin(phase) * _amplitude * fade,
                    std::sin(phase * 0.77f + 1.3f) * _amplitude * fade};
        _elapsed += Platform::Time::UnscaledDeltaTime();
    } else {
        _amplitude = 0;
    }
    // Set from the rest position, not added to the current one, so offsets never pile up.
    GetTransform().SetLocalPosition(_rest + _applied);
}

} // namespace Tovel::CameraEffects
