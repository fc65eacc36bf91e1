// Internal to the core: the routine scheduler. Started routines live in slots; waits are queued by kind
// (a list for the next frame, min-heaps ordered by wake time for game and real time, a list of predicates
// polled each frame, a list for the end of the frame). Queue entries carry the ticket of the wait they
// were made for, so a stopped routine's entries are skipped when they come up rather than searched for.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class Component;
class Clock;

namespace detail {

struct TimeState;

enum class WaitKind : uint8_t { None, NextFrame, GameTime, RealTime, Predicate, EndOfFrame };

class Scheduler;

// What a routine's every resume touches comes first, so that it shares one cache line.
struct RoutineState {
    std::coroutine_handle<> resume;  // the innermost waiting frame
    Routine::Handle root;
    uint64_t ticket = 0;
    Scheduler* scheduler = nullptr;
    uint32_t slot = 0;
    WaitKind wait = WaitKind::None;
    bool running = false;
    bool stopRequested = false;
    bool failed = false;
    bool predicateWhile = false;
    bool stopOnDeactivate = true;
    bool isInvoke = false;
    uint32_t ownerIndex = 0;  // its place in owner->routineSlots_
    uint64_t id = 0;
    Component* owner = nullptr;  // null for the engine's own routines
    std::function<bool()> predicate;
    std::string invokeName;
    std::string error;
};

class Scheduler {
  public:
    Scheduler(TimeState& time, Clock& clock) : time_(time), clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler& Current();

    // ---- starting and stopping ----
    Coroutine Start(Component* owner, Routine routine, bool stopOnDeactivate = true, bool isInvoke = false,
                    std::string invokeName = {});
    void Stop(const Coroutine& c);
    void StopSlot(uint32_t slot);
    // Stops the routines of `owner` that `filter` accepts (all when null).
    void StopOwned(Component* owner, bool (*filter)(const RoutineState&) = nullptr);
    void StopAll();
    bool IsRunning(const Coroutine& c) const;
    const RoutineState* Find(const Coroutine& c) const;
    const RoutineState* Slot(uint32_t slot) const { return slot < slots_.size() ? slots_[slot].get() : nullptr; }

    // ---- waits (called by the awaiters of a suspending routine) ----
    void Suspend(RoutineState* state, std::coroutine_handle<> h, WaitKind kind, double seconds = 0,
                 std::function<bool()> predicate = {}, bool whileFlag = false);
    // The same for the next frame, the wait of routines that run every frame.
    void SuspendNextFrame(RoutineState* state, std::coroutine_handle<> h) {
        state->resume = h;
        state->wait = WaitKind::NextFrame;
        state->ticket = nextTicket_++;
        nextFrame_.push_back({state->ticket, state->slot});
    }

    // ---- frame phases ----
    // Waits begun from here on are not due before the next frame.
    void BeginFrame() { frameStartTicket_ = nextTicket_; }
    void RunDue();
    void RunEndOfFrame();

    size_t liveCount() const { return slots_.size() - free_.size(); }

  private:
    struct Timed {
        double at;
        uint64_t ticket;
        uint32_t slot;
    };
    struct Later {
        bool operator()(const Timed& a, const Timed& b) const {
            return a.at > b.at || (a.at == b.at && a.ticket > b.ticket);
        }
    };
    struct Waiting {
        uint64_t ticket;
        uint32_t slot;
    };

    bool Valid(uint32_t slot, uint64_t ticket, WaitKind kind) const {
        const RoutineState* s = slot < slots_.size() ? slots_[slot].get() : nullptr;
        return s && s->ticket == ticket && s->wait == kind && !s->running;
    }
    void Resume(uint32_t slot);
    // A resumed routine failed, was stopped or is done: reports a failure and ends it.
    void Ended(uint32_t slot);
    void Finish(uint32_t slot);
    void RunHeap(std::vector<Timed>& heap, double now, WaitKind kind);

    std::vector<std::unique_ptr<RoutineState>> slots_;
    std::vector<uint32_t> free_;
    std::vector<Timed> gameHeap_, realHeap_;
    std::vector<Waiting> nextFrame_, predicates_, endOfFrame_;
    std::vector<Waiting> nextFrameBatch_;  // the next-frame waits being resumed (kept for its capacity)
    uint64_t nextTicket_ = 1;
    uint64_t frameStartTicket_ = 1;
    uint64_t nextId_ = 1;
    TimeState& time_;
    Clock& clock_;
};

}  // namespace detail
}  // namespace platform
