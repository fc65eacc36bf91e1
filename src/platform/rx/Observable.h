// Reactive streams: a small push-based facility on the main thread and the engine's clock.
//
//   // one value, then completion, from a routine that checks its token at each wait
//   auto attempt = platform::Observables::FromRoutine<int>([](Observer<int> out, CancellationToken token)
//                                                              -> platform::Routine {
//       platform::WaitUntil wait{[&] { return ready() || token.IsCancellationRequested(); }};
//       co_await wait;                       // a named wait (g++ 12 mishandles temporary awaiters)
//       if (token.IsCancellationRequested()) co_return;
//       out.OnNext(42);
//       out.OnCompleted();
//   });
//   Subscription s = attempt.Timeout(20.0).Subscribe(
//       [](const int& v) { ... },
//       [](std::exception_ptr e) { if (platform::IsTimeout(e)) ...; },
//       [] { ... });
//   s.AddTo(component);                      // disposed when the component is destroyed
//
//   // every 10 s of game time, sampled on an object's frame loop
//   Observables::EveryUpdate(sceneObject).Sample(10.0).Subscribe([](const Unit&) { ping(); });
//
// Rules every stream keeps: values come in order and never after an error or the completion; a handler
// may dispose its own subscription (nothing more reaches it); a failure escaping a handler goes to the
// caller of OnNext (for the frame loop's timers: it is logged and the frame goes on). Errors are
// std::exception_ptr values (see RxErrors.h). An error without an error handler is written to the log.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/core/Routine.h"
#include "platform/rx/FrameTimer.h"
#include "platform/rx/RxErrors.h"
#include "platform/rx/Subscription.h"

namespace platform {

class Component;
class SceneObject;

// The value of streams that only say "now" (a frame, a tick).
struct Unit {
    friend bool operator==(Unit, Unit) { return true; }
};

namespace detail {
// Writes an error that reached no error handler to the platform's log.
void LogUnhandledStreamError(const std::exception_ptr& error);
// Starts a routine of the current engine; false when no engine runs.
bool StartStreamRoutine(Routine routine);
}  // namespace detail

template <class T>
class Observable;

// The receiving side of a subscription, handed to whatever produces the values.
template <class T>
class Observer {
  public:
    Observer() = default;

    void OnNext(const T& value) const {
        if (!Alive()) return;
        auto keep = sink_;  // a handler may drop the last other reference
        if (keep->next) keep->next(value);
    }
    void OnError(std::exception_ptr error) const {
        if (!Alive()) return;
        auto keep = sink_;
        keep->stopped = true;
        if (keep->error) {
            keep->error(error);
        } else {
            detail::LogUnhandledStreamError(error);
        }
        keep->End();
    }
    void OnCompleted() const {
        if (!Alive()) return;
        auto keep = sink_;
        keep->stopped = true;
        if (keep->completed) keep->completed();
        keep->End();
    }
    // Ended by an error or the completion, or its subscription was disposed.
    bool isStopped() const { return !sink_ || sink_->stopped || !sink_->Live(); }

  private:
    template <class>
    friend class Observable;

    struct Sink {
        std::function<void(const T&)> next;
        std::function<void(std::exception_ptr)> error;
        std::function<void()> completed;
        Subscription::Weak subscription;
        bool stopped = false;

        bool Live() const {
            if (subscription.expired()) return true;  // nobody can dispose it: it runs until it ends
            return subscription.Lock().isLive();
        }
        // After the end, the subscription releases what it holds.
        void End() const {
            if (!subscription.expired()) subscription.Lock().Dispose();
        }
    };

    explicit Observer(std::shared_ptr<Sink> sink) : sink_(std::move(sink)) {}

    bool Alive() const {
        if (!sink_ || sink_->stopped) return false;
        if (sink_->Live()) return true;
        // Disposed, or its object has gone: nothing more is delivered.
        sink_->stopped = true;
        sink_->End();
        return false;
    }

    std::shared_ptr<Sink> sink_;
};

template <class T>
class Observable {
  public:
    // What subscribing does: start producing into the observer; the answer stops it.
    using SubscribeFn = std::function<Subscription(const Observer<T>&)>;

    Observable() = default;
    explicit Observable(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {}

    // ---- subscribing ----
    Subscription Subscribe(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError = {},
                           std::function<void()> onCompleted = {}) const {
        auto sink = std::make_shared<typename Observer<T>::Sink>();
        sink->next = std::move(onNext);
        sink->error = std::move(onError);
        sink->completed = std::move(onCompleted);
        Subscription outer = Subscription::Make();
        sink->subscription = outer.weak();
        if (!subscribe_) {
            Observer<T>(sink).OnCompleted();  // an empty stream
            return outer;
        }
        Subscription inner = subscribe_(Observer<T>(sink));
        outer.SetOnDispose([inner] { inner.Dispose(); });  // at once when it already ended
        return outer;
    }

    // ---- operators ----
    // Fails with a TimeoutException when the whole stream has not ended (completed or failed) within
    // `seconds` of the subscription; the source is then disposed. Values before that pass through.
    Observable Timeout(double seconds, TimeBase base = TimeBase::Game) const {
        Observable source = *this;
        return Observable([source, seconds, base](const Observer<T>& down) {
            auto timer = std::make_shared<Subscription>();
            Subscription up = source.Subscribe([down](const T& v) { down.OnNext(v); },
                                               [down, timer](std::exception_ptr e) {
                                                   timer->Dispose();
                                                   down.OnError(e);
                                               },
                                               [down, timer] {
                                                   timer->Dispose();
                                                   down.OnCompleted();
                                               });
            if (!down.isStopped()) {
                *timer = detail::StartFrameTimer(seconds, base, false, [down, up] {
                    up.Dispose();
                    down.OnError(std::make_exception_ptr(TimeoutException()));
                });
            }
            return Subscription::Make([up, timer] {
                up.Dispose();
                timer->Dispose();
            });
        });
    }

    // Every `seconds`, passes on the latest value that arrived since the last tick (nothing when none
    // did). The source's completion passes on a value still waiting, then completes.
    Observable Sample(double seconds, TimeBase base = TimeBase::Game) const {
        Observable source = *this;
        return Observable([source, seconds, base](const Observer<T>& down) {
            struct State {
                std::optional<T> latest;
                Subscription timer;
            };
            auto state = std::make_shared<State>();
            Subscription up = source.Subscribe([state](const T& v) { state->latest = v; },
                                               [down, state](std::exception_ptr e) {
                                                   state->timer.Dispose();
                                                   down.OnError(e);
                                               },
                                               [down, state] {
                                                   state->timer.Dispose();
                                                   if (state->latest) down.OnNext(*state->latest);
                                                   down.OnCompleted();
                                               });
            if (!down.isStopped()) {
                std::weak_ptr<State> weak = state;
                state->timer = detail::StartFrameTimer(seconds, base, true, [weak, down] {
                    auto s = weak.lock();
                    if (!s || !s->latest) return;
                    T value = std::move(*s->latest);
                    s->latest.reset();
                    down.OnNext(value);
                });
            }
            return Subscription::Make([up, state] {
                up.Dispose();
                state->timer.Dispose();
            });
        });
    }

  private:
    SubscribeFn subscribe_;
};

// The ways of making streams.
class Observables {
  public:
    // A stream that runs `subscribe` for each subscriber.
    template <class T>
    static Observable<T> Create(typename Observable<T>::SubscribeFn subscribe) {
        return Observable<T>(std::move(subscribe));
    }

    // A stream driven by a routine of the engine, started at each subscription (it runs at once up to its
    // first wait). The routine pushes into the observer (typically one value and the completion, or an
    // error) and checks the token: disposing the subscription sets it, and nothing the routine pushes
    // after that arrives. The routine ends itself at its next check; it is not stopped from outside.
    // A lambda that makes the routine may capture values: they are kept alive while the routine runs.
    template <class T>
    static Observable<T> FromRoutine(std::function<Routine(Observer<T>, CancellationToken)> make) {
        auto maker = std::make_shared<std::function<Routine(Observer<T>, CancellationToken)>>(std::move(make));
        return Observable<T>([maker](const Observer<T>& down) {
            auto [token, cancel] = CancellationToken::Make();
            if (!detail::StartStreamRoutine(Drive<T>(maker, down, token))) {
                down.OnError(MakeError("no engine runs to drive the routine"));
            }
            return Subscription::Make(cancel);
        });
    }

    // A value in every frame in which the object is active in its hierarchy, from the next frame on;
    // completes when the object is destroyed.
    static Observable<Unit> EveryUpdate(SceneObject* object);
    static Observable<Unit> EveryUpdate(Component* component);

    // The numbers 0, 1, 2, ... one every `seconds` (checked once per frame; at most one per frame).
    static Observable<int64_t> Interval(double seconds, TimeBase base = TimeBase::Game);

  private:
    // Runs the routine that `maker` makes; the coroutine of a lambda refers to the lambda's captures,
    // so the maker is held here until the routine ends.
    template <class T>
    static Routine Drive(std::shared_ptr<std::function<Routine(Observer<T>, CancellationToken)>> maker, Observer<T> out,
                         CancellationToken token) {
        co_await (*maker)(out, token);
    }
};

}  // namespace platform
