/*
 * Reads and changes the TimeState held by the current Engine; nothing is stored here. With no
 * current engine, the getters give fixed fallbacks and the setters do nothing.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/EngineState.h"

namespace platform {

namespace {
// Looked up afresh on each call, so no pointer outlives a change of engine.
detail::TimeState* T() {
    Engine* e = Engine::Current();
    return e ? &e->state().time : nullptr;
}
}  // namespace

float Time::deltaTime() {
    return T() ? T()->deltaTime : 0.0f;
}
float Time::unscaledDeltaTime() {
    return T() ? T()->unscaledDeltaTime : 0.0f;
}
int Time::frameCount() {
    return T() ? T()->frameCount : 0;
}
double Time::time() {
    return T() ? T()->time : 0.0;
}
double Time::unscaledTime() {
    return T() ? T()->unscaledTime : 0.0;
}
// Asks the clock directly instead of the frame's stored values.
double Time::realtimeSinceStartup() {
    Engine* e = Engine::Current();
    return e ? e->clock().Now() : 0.0;
}
double Time::timeSinceLevelLoad() {
    return T() ? T()->time - T()->levelLoadTime : 0.0;
}
float Time::timeScale() {
    return T() ? T()->timeScale : 1.0f;
}
void Time::setTimeScale(float scale) {
    if (auto* t = T()) t->timeScale = std::max(0.0f, scale);
}
float Time::fixedDeltaTime() {
    // The fallback equals TimeState's initial value.
    return T() ? T()->fixedDeltaTime : 0.02f;
}
// The floor keeps the step above zero: 0 or -1 is stored as 0.0001.
void Time::setFixedDeltaTime(float seconds) {
    if (auto* t = T()) t->fixedDeltaTime = std::max(0.0001f, seconds);
}
float Time::maximumDeltaTime() {
    return T() ? T()->maximumDeltaTime : 1.0f / 3.0f;
}
void Time::setMaximumDeltaTime(float seconds) {
    if (auto* t = T()) t->maximumDeltaTime = std::max(0.0001f, seconds);
}
double Time::fixedTime() {
    return T() ? T()->fixedTime : 0.0;
}

}  // namespace platform
