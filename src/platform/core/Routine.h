// Timed routines: C++20 coroutines that a component starts and the frame loop steps.
//
//   platform::Routine Blink(Ref<SceneObject> lamp) {
//       while (lamp) {
//           lamp->SetActive(!lamp->activeSelf());
//           co_await platform::WaitForSeconds{0.5f};     // game time: follows the time scale
//       }
//   }
//   ...
//   Coroutine c = StartCoroutine(Blink(lampObject));     // runs at once up to its first wait
//   StopCoroutine(c);
//
// Waits: WaitForSeconds (game time; a time scale of 0 never lets it elapse), WaitForSecondsRealtime,
// WaitUntil / WaitWhile (a predicate, tested at the wait and then once per frame), NextFrame (the next
// frame's routine step), EndOfFrame (the end of this frame), another Routine (`co_await Child();` runs
// it at once and continues when it ends) and a started Coroutine (continues once that one has ended).
//
// Routines are stepped once per frame after the components' updates. Timed waits sit in time-ordered
// queues and cost nothing until they are due. A routine stops when it returns, when it is stopped, when
// its component is destroyed or its scene object deactivated; an exception that escapes it stops it and
// is logged. Arguments are copied into the routine; capture nothing by reference that may die first.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace platform {

namespace detail {
class Scheduler;

// Released: stopped while waiting for the next frame; the slot is free once that entry has been passed.
enum class WaitKind : uint8_t { None, NextFrame, GameTime, RealTime, Predicate, EndOfFrame, Released };

// What a routine's every resume and next-frame wait touches, one per started routine, 16 bytes, kept by
// the scheduler in chunks that never move (the routine's frames point at theirs). Resuming a frame's
// worth of routines walks the next-frame list, these and the routines' own frames, nothing else.
struct alignas(16) RoutineSlot {
    std::coroutine_handle<> resume;  // the innermost waiting frame; null once the routine has returned
    uint32_t slot = 0;
    WaitKind wait = WaitKind::None;
    bool running = false;
    bool stopRequested = false;
    bool failed = false;
};
static_assert(sizeof(RoutineSlot) == 16);
}  // namespace detail

class Routine {
  public:
    struct promise_type {
        // The started routine this frame belongs to (the frames of nested routines share their caller's).
        // The one field keeps the frame of a small routine small: the frames of routines that run every
        // frame are walked every frame.
        detail::RoutineSlot* state = nullptr;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over (to the scheduler).
    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

    // `co_await Child();` inside a routine.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
        ~NestedAwaiter();
    };
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{release()}; }

  private:
    Handle handle_;
};

// Names one started routine; returned by StartCoroutine. Copyable; stays valid (and reports not
// running) after the routine ended.
class Coroutine {
  public:
    Coroutine() = default;
    bool isRunning() const;
    explicit operator bool() const { return id_ != 0; }
    friend bool operator==(const Coroutine&, const Coroutine&) = default;

    // `co_await otherCoroutine;` continues once it has ended.
    bool await_ready() const noexcept { return !isRunning(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

  private:
    friend class detail::Scheduler;
    Coroutine(uint32_t slot, uint64_t id) : slot_(slot), id_(id) {}
    uint32_t slot_ = 0;
    uint64_t id_ = 0;
};

// ---- waits ----
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Continues once the predicate is true (tested at once, then once per frame).
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() { return !predicate || predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Continues once the predicate is false (tested at once, then once per frame).
struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() { return !predicate || !predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Marks the routine as waiting; the scheduler queues it once it is suspended. A routine that was never
// started stays suspended until destroyed.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        if (detail::RoutineSlot* s = h.promise().state) {
            s->resume = h;
            s->wait = detail::WaitKind::NextFrame;
        }
    }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace platform
