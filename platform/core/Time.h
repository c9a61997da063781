#pragma once

namespace Platform {

// The clocks of the frame loop. Game time is scaled by the time scale (0 pauses it); real time
// is not. Headless runs advance both by a fixed 1/60 s per frame, so runs are repeatable.
class Time {
public:
    // Scaled frame time; inside a physics step, the fixed step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float SmoothDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Game seconds since start.
    static double GameTime();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static double TimeSinceLevelLoad();
    static long FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool InPhysicsStep();
};

// The state behind Time, owned by the engine.
struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 1.0f / 60.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    double gameTime = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double levelLoadTime = 0;
    double fixedAccumulator = 0;
    long frameCount = 0;
    int targetFrameRate = -1;
    bool inPhysicsStep = false;

    static TimeState* current;
};

} // namespace Platform
