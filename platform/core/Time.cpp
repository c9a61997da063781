/*
 * Gives static access to the clock values of the current TimeState, looked up on each call.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace Platform {

TimeState* TimeState::current = nullptr;

namespace {
TimeState& State() {
    // Serves while no state is current; values set on it do not carry over to one installed later.
    static TimeState fallback;
    return TimeState::current ? *TimeState::current : fallback;
}
} // namespace

float Time::DeltaTime() {
    const TimeState& s = State();
    // Lets the same movement code work in a physics step and in a frame.
    return s.inPhysicsStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::SmoothDeltaTime() {
    return State().smoothDeltaTime;
}
float Time::FixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // Keeps the step above zero: 0 or a negative value becomes 0.0001 s.
    State().fixedDeltaTime = std::max(seconds, 0.0001f);
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = std::max(scale, 0.0f);
}
double Time::GameTime() {
    return State().gameTime;
}
double Time::UnscaledTime() {
    return State().unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return State().realtime;
}
double Time::TimeSinceLevelLoad() {
    // With game time 12.5 and a load at 10, this gives 2.5.
    return State().gameTime - State().levelLoadTime;
}
long Time::FrameCount() {
    return State().frameCount;
}
int Time::TargetFrameRate() {
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}
bool Time::InPhysicsStep() {
    return State().inPhysicsStep;
}

} // namespace Platform
