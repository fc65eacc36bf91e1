/*
 * Turns the engine's frame hooks into disposable timers and per-frame calls. Both entry points
 * keep their callable in shared state held by the hook and the returned subscription together, so
 * disposing can empty it even while a call is under way. The hooks therefore run a copy of the
 * callable, through a guard that keeps exceptions out of the frame loop.
 */
#include "platform/rx/FrameTimer.h"

#include <exception>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform::detail {

namespace {

double Now(TimeBase base) {
    return base == TimeBase::Game ? Time::time() : Time::unscaledTime();
}

// Runs a call of the frame hook; a failure is logged and does not stop the frame.
void Guarded(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("a stream's handler failed: ") + e.what());
    } catch (...) {
        Log::Error("a stream's handler failed");
    }
}

Subscription AddHook(std::function<void()> hook) {
    Engine* engine = Engine::Current();
    if (!engine) return Subscription::Make();
    int id = engine->AddFrameHook(std::move(hook));
    return Subscription::Make([engine, id] {
        // The stored pointer is only compared until it proves to be the current engine, so a
        // subscription that outlives its engine does not call through it.
        if (Engine::Current() == engine) engine->RemoveFrameHook(id);
    });
}

}  // namespace

Subscription StartFrameTimer(double seconds, TimeBase base, bool repeat, std::function<void()> tick) {
    struct Timer {
        double due;
        double period;
        bool repeat;
        bool stopped = false;
        std::function<void()> tick;
    };
    if (seconds < 0) seconds = 0;
    auto timer = std::make_shared<Timer>(Timer{Now(base) + seconds, seconds, repeat, false, std::move(tick)});
    Subscription hook = AddHook([timer, base] {
        if (timer->stopped) return;
        double now = Now(base);
        // A small margin keeps frames of 1/60 s that add up to the period from being one frame late.
        if (now + 1e-9 < timer->due) return;
        // Moves the due time past now before the call, so missed periods merge into one tick: with
        // period 1 and due 1, a frame at 3.5 ticks once and sets due to 4. A zero period could
        // never get past now, so it ticks once and stops.
        if (timer->repeat && timer->period > 0) {
            while (timer->due <= now + 1e-9) timer->due += timer->period;
        } else {
            timer->stopped = true;
        }
        std::function<void()> call = timer->tick;  // the tick may stop the timer
        Guarded(call);
    });
    return Subscription::Make([timer, hook] {
        timer->stopped = true;
        // Frees what the tick captured without waiting for the hook to go.
        timer->tick = nullptr;
        hook.Dispose();
    });
}

Subscription StartFrameCallback(std::function<void()> each) {
    auto call = std::make_shared<std::function<void()>>(std::move(each));
    Subscription hook = AddHook([call] {
        if (!*call) return;
        std::function<void()> run = *call;
        Guarded(run);
    });
    return Subscription::Make([call, hook] {
        *call = nullptr;
        hook.Dispose();
    });
}

}  // namespace platform::detail
