// Time: the frame loop's clock as the system reads it. Game time advances by each frame's delta times the
// time scale (a time scale of 0 stops it; a frame counts at most maximumDeltaTime of it), real time is
// the clock's. Values are those of the current frame; before the first frame they are 0.
#pragma once

namespace platform {

class Time {
  public:
    // ---- this frame ----
    static float deltaTime();          // game seconds since the last frame
    static float unscaledDeltaTime();  // real seconds since the last frame
    static int frameCount();           // frames begun so far (1 in the first frame)

    // ---- since start ----
    static double time();                  // game seconds at the start of this frame
    static double unscaledTime();          // real seconds at the start of this frame
    static double realtimeSinceStartup();  // real seconds now (moves within a frame on the real clock)
    static double timeSinceLevelLoad();    // game seconds since the last scene finished loading

    // ---- settings ----
    static float timeScale();
    static void setTimeScale(float scale);  // negative values are taken as 0
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float seconds);
    static double fixedTime();  // game seconds of the last fixed step
};

namespace detail {
struct TimeState {
    double time = 0, unscaledTime = 0, fixedTime = 0, levelLoadTime = 0;
    double lastRealNow = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
};
}  // namespace detail

}  // namespace platform
