// Internal to the core: the routine scheduler. Started routines live in slots; waits are queued by kind
// (a list for the next frame, min-heaps ordered by wake time for game and real time, a list of predicates
// polled each frame, a list for the end of the frame). Queue entries carry the ticket of the wait they
// were made for, so a stopped routine's entries are skipped when they come up rather than searched for.
// The next-frame list, walked in full every frame, holds bare slot pointers instead: a routine stopped
// while waiting there keeps its slot until its entry has come up and been skipped.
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

// The rest of a started routine, read when it starts, ends, fails, is stopped, or waits for anything
// but the next frame.
struct RoutineState {
    Routine::Handle root;
    uint64_t id = 0;             // 0 while the slot is free
    uint64_t ticket = 0;         // of the queued wait it is in
    Component* owner = nullptr;  // null for the engine's own routines
    uint32_t ownerIndex = 0;     // its place in owner->routineSlots_
    bool predicateWhile = false;
    bool stopOnDeactivate = true;
    bool isInvoke = false;
    std::function<bool()> predicate;
    std::vector<std::coroutine_handle<>> callers;  // the frames awaiting nested routines, innermost last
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
    const RoutineState* Slot(uint32_t slot) const {
        return slot < slotCount_ && Cold(slot).id != 0 ? &Cold(slot) : nullptr;
    }
    // Whether the routine in `slot` was asked to stop while it ran (it ends when it next suspends).
    bool StopRequested(uint32_t slot) const { return Slot(slot) && Hot(slot).stopRequested; }
    RoutineState& State(const RoutineSlot& s) { return Cold(s.slot); }

    // ---- waits (called by the awaiters of a suspending routine) ----
    void Suspend(RoutineSlot* s, std::coroutine_handle<> h, WaitKind kind, double seconds = 0,
                 std::function<bool()> predicate = {}, bool whileFlag = false);

    // ---- frame phases ----
    // Waits begun from here on are not due before the next frame.
    void BeginFrame() {
        frameStartTicket_ = nextTicket_;
        nextFrameMark_ = nextFrame_.size();
    }
    void RunDue();
    void RunEndOfFrame();

    size_t liveCount() const { return slotCount_ - free_.size() - released_; }

  private:
    static constexpr uint32_t kChunkBits = 10;
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;

    struct Timed {
        double at;
        uint64_t ticket;
        RoutineSlot* s;
    };
    struct Later {
        bool operator()(const Timed& a, const Timed& b) const {
            return a.at > b.at || (a.at == b.at && a.ticket > b.ticket);
        }
    };
    struct Waiting {
        RoutineSlot* s;
        uint64_t ticket;
    };

    // Slots come in chunks that never move: the hot parts packed together, the cold parts beside them.
    struct Chunk {
        RoutineSlot hot[kChunkSize];
        RoutineState cold[kChunkSize];
    };
    RoutineSlot& Hot(uint32_t slot) { return chunks_[slot >> kChunkBits]->hot[slot & (kChunkSize - 1)]; }
    const RoutineSlot& Hot(uint32_t slot) const { return chunks_[slot >> kChunkBits]->hot[slot & (kChunkSize - 1)]; }
    RoutineState& Cold(uint32_t slot) { return chunks_[slot >> kChunkBits]->cold[slot & (kChunkSize - 1)]; }
    const RoutineState& Cold(uint32_t slot) const {
        return chunks_[slot >> kChunkBits]->cold[slot & (kChunkSize - 1)];
    }
    // A growing array of slot pointers whose append is a compare and a store.
    class SlotList {
      public:
        void Push(RoutineSlot* s) {
            if (size_ == capacity_) Grow();
            data_[size_++] = s;
        }
        size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        RoutineSlot* operator[](size_t i) const { return data_[i]; }
        RoutineSlot** data() { return data_.get(); }
        void clear() { size_ = 0; }
        // Keeps the first `n` entries (n <= size).
        void truncate(size_t n) { size_ = n; }
        // Puts `n` entries in front of those held, in their order.
        void Prepend(RoutineSlot* const* items, size_t n);
        void swap(SlotList& o) noexcept {
            std::swap(data_, o.data_);
            std::swap(size_, o.size_);
            std::swap(capacity_, o.capacity_);
        }

      private:
        void Grow();
        std::unique_ptr<RoutineSlot*[]> data_;
        size_t size_ = 0, capacity_ = 0;
    };

    // Whether a queue entry still stands for the wait the routine is in (not stopped, ended or moved on).
    bool Valid(const RoutineSlot* s, uint64_t ticket, WaitKind kind) const {
        return s->wait == kind && !s->running && Cold(s->slot).ticket == ticket;
    }
    // Runs a routine up to its next wait. A wait for the next frame is queued here, once the routine
    // is suspended: its awaiter only marks it (and so costs no call).
    [[gnu::always_inline]] void Resume(RoutineSlot* s) {
        if (ResumeToNextFrame(s)) nextFrame_.Push(s);
    }
    // Runs a routine up to its next wait; true when that wait is for the next frame, which the caller
    // then queues.
    [[gnu::always_inline]] bool ResumeToNextFrame(RoutineSlot* s) {
        s->wait = WaitKind::None;
        s->running = true;
        s->resume.resume();
        s->running = false;
        // A next-frame wait is marked only by a suspending frame, which leaves its handle in the slot.
        if (s->wait == WaitKind::NextFrame && !s->failed && !s->stopRequested) [[likely]]
            return true;
        Suspended(s);
        return false;
    }
    // The rest of Resume: ends a routine that returned, failed or was stopped.
    void Suspended(RoutineSlot* s);
    // A resumed routine failed, was stopped or is done: reports a failure and ends it.
    void Ended(uint32_t slot);
    void Finish(uint32_t slot);
    // Frees a Released slot once its next-frame entry has come up.
    void ReleaseSlot(RoutineSlot* s);
    void RunHeap(std::vector<Timed>& heap, double now, WaitKind kind);

    std::vector<std::unique_ptr<Chunk>> chunks_;
    uint32_t slotCount_ = 0;
    std::vector<uint32_t> free_;
    std::vector<Timed> gameHeap_, realHeap_;
    std::vector<Waiting> predicates_, endOfFrame_;
    SlotList nextFrame_;
    SlotList nextFrameBatch_;   // the next-frame waits being resumed (kept for its capacity)
    size_t nextFrameMark_ = 0;  // entries of nextFrame_ from here on were queued during this frame
    size_t released_ = 0;       // slots in the Released state
    uint64_t nextTicket_ = 1;
    uint64_t frameStartTicket_ = 1;
    uint64_t nextId_ = 1;
    TimeState& time_;
    Clock& clock_;
};

}  // namespace detail
}  // namespace platform
