#include "utilities/slow_motion/SlowMotion.h"

#include "platform/core/ContentError.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "utilities/slow_motion/SlowMotionHotKey.h"

namespace Tovel::TimeEffects {

const SlowMotionConfig& SlowMotion::Settings() {
    if (!_settings) _settings = Platform::Resources::Load<SlowMotionConfig>("SlowMotionConfig");
    // The game cannot slow down without it: stop with a content error, as for any missing asset.
    if (!_settings) {
        throw Platform::ContentError("assets/SlowMotionConfig.json", "SlowMotionConfig", "",
                                     "the settings asset \"SlowMotionConfig\" is missing");
    }
    return *_settings;
}

void SlowMotion::SlowDown() {
    if (_isSlowingDown) return;
    const float scale = Settings().SlowMotionTimeScale();
    _isSlowingDown = true;
    Platform::Time::SetTimeScale(scale);
    // The physics step shrinks with the time scale, so slowed motion stays as smooth as normal.
    Platform::Time::SetFixedDeltaTime(scale * kNormalFixedStep);
}

void SlowMotion::RevertTimeScale() {
    if (!_isSlowingDown) return;
    _isSlowingDown = false;
    Platform::Time::SetTimeScale(1);
    Platform::Time::SetFixedDeltaTime(kNormalFixedStep);
}

void SlowMotion::SetIsSlowingDown(bool slowDown) {
    if (slowDown) {
        SlowDown();
    } else {
        RevertTimeScale();
    }
}

void SlowMotion::OnLoad() {
    Platform::World& world = Platform::Engine::Current().GetWorld();
    Platform::GameObject& object = world.CreateObject("SlowMotionHotKey");
    world.DontDestroyOnLoad(object);
    object.AddComponent<SlowMotionHotKey>()->Key = Settings().Hotkey();
}

void SlowMotion::Reset() {
    _isSlowingDown = false;
    _settings = nullptr;
}

} // namespace Tovel::TimeEffects
