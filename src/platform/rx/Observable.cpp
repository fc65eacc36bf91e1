/*
 * Connects streams to the engine: it starts their routines, logs unhandled errors and builds the
 * frame and interval streams. Those two do nothing until subscribed to; each subscription then
 * registers its own frame callback or timer, unless the object is already gone, and returns the
 * handle that stops it.
 */
#include "platform/rx/Observable.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace detail {

void LogUnhandledStreamError(const std::exception_ptr& error) {
    Log::Error("a stream failed and nothing handled it: " + ErrorMessage(error));
}

bool StartStreamRoutine(Routine routine) {
    Engine* engine = Engine::Current();
    if (!engine) return false;
    engine->StartRoutine(std::move(routine));
    return true;
}

}  // namespace detail

Observable<Unit> Observables::EveryUpdate(SceneObject* object) {
    Ref<SceneObject> target(object);
    return Observable<Unit>([target](const Observer<Unit>& down) -> Subscription {
        if (!target) {
            down.OnCompleted();
            return {};
        }
        return detail::StartFrameCallback([target, down] {
            if (down.isStopped()) return;
            if (!target) {
                down.OnCompleted();  // its end disposes this callback
                return;
            }
            // Inactive frames are skipped, not treated as the end, so values resume once the
            // object is active again.
            if (target->activeInHierarchy()) down.OnNext(Unit{});
        });
    });
}

Observable<Unit> Observables::EveryUpdate(Component* component) {
    return EveryUpdate(component ? component->sceneObject() : nullptr);
}

Observable<int64_t> Observables::Interval(double seconds, TimeBase base) {
    return Observable<int64_t>([seconds, base](const Observer<int64_t>& down) {
        // Made per subscription, so a late subscriber also starts at 0.
        auto count = std::make_shared<int64_t>(0);
        return detail::StartFrameTimer(seconds, base, true, [down, count] { down.OnNext((*count)++); });
    });
}

}  // namespace platform
