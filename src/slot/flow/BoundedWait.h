// SlotBoundedWait: a routine step that waits, frame by frame, until `done` holds or `limit` seconds of
// game time have passed; *held (when given) tells which one ended it. The slot flow's waits on scene
// callbacks (an effect's end, a release the scene data may never send) go through it, so that a missing
// callback costs a bounded pause and an error, never the game.
//
//   bool held = false;
//   co_await SlotBoundedWait([this] { return _released; }, _MaxWaitSeconds, &held);
//   if (!held) Debug::LogError("...: nothing released the wait");
#pragma once

#include <utility>

#include "platform/core/Routine.h"
#include "platform/core/Time.h"

template <class Done>
platform::Routine SlotBoundedWait(Done done, float limit, bool* held = nullptr) {
    double waited = 0;
    while (!done() && waited < limit) {
        co_await platform::NextFrame{};
        waited += platform::Time::deltaTime();
    }
    if (held) *held = done();
}
