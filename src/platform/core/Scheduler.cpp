#include "platform/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

// ---- the coroutine type ----

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    detail::RoutineSlot* state = h.promise().state;
    // A failed routine goes back to the scheduler, which ends the whole chain.
    if (!state || state->failed) return std::noop_coroutine();
    // The frame that returns is the innermost one: a nested routine hands control back to the one
    // awaiting it; the outermost one marks the routine as returned.
    std::vector<std::coroutine_handle<>>& callers = detail::Scheduler::Current().State(*state).callers;
    if (!callers.empty()) {
        std::coroutine_handle<> caller = callers.back();
        callers.pop_back();
        return caller;
    }
    state->resume = nullptr;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    if (!state) return;
    state->failed = true;
    std::string& error = detail::Scheduler::Current().State(*state).error;
    try {
        throw;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown exception";
    }
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    detail::RoutineSlot* state = parent.promise().state;
    child.promise().state = state;
    if (state) {
        detail::Scheduler::Current().State(*state).callers.push_back(parent);
        state->resume = child;
    }
    return child;
}

Routine::NestedAwaiter::~NestedAwaiter() {
    if (child) child.destroy();
}

bool Coroutine::isRunning() const {
    Engine* engine = Engine::Current();
    return id_ != 0 && engine && engine->state().scheduler.IsRunning(*this);
}

void Coroutine::await_suspend(Routine::Handle h) const {
    Coroutine other = *this;
    detail::Scheduler::Current().Suspend(h.promise().state, h, detail::WaitKind::Predicate, 0,
                                         [other] { return !other.isRunning(); });
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    detail::Scheduler::Current().Suspend(h.promise().state, h, detail::WaitKind::GameTime, seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    detail::Scheduler::Current().Suspend(h.promise().state, h, detail::WaitKind::RealTime, seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) {
    detail::Scheduler::Current().Suspend(h.promise().state, h, detail::WaitKind::Predicate, 0, std::move(predicate),
                                         false);
}

void WaitWhile::await_suspend(Routine::Handle h) {
    detail::Scheduler::Current().Suspend(h.promise().state, h, detail::WaitKind::Predicate, 0, std::move(predicate),
                                         true);
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    detail::Scheduler::Current().Suspend(h.promise().state, h, detail::WaitKind::EndOfFrame);
}

namespace detail {

namespace {
// Waits for game or real time count as due within this margin, so that frames of 1/60 s that add up to a
// whole second are not a frame late because of rounding.
constexpr double kDueMargin = 1e-9;
}  // namespace

Scheduler& Scheduler::Current() {
    return Engine::Current()->state().scheduler;
}

Scheduler::~Scheduler() {
    StopAll();
}

Coroutine Scheduler::Start(Component* owner, Routine routine, bool stopOnDeactivate, bool isInvoke,
                           std::string invokeName) {
    if (!routine.valid()) return {};
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = slotCount_++;
        if ((slot & (kChunkSize - 1)) == 0) chunks_.push_back(std::make_unique<Chunk>());
    }
    RoutineState& state = Cold(slot);
    state.id = nextId_++;
    state.owner = owner;
    state.root = routine.release();
    state.stopOnDeactivate = stopOnDeactivate;
    state.isInvoke = isInvoke;
    state.invokeName = std::move(invokeName);
    RoutineSlot& hot = Hot(slot);
    hot = RoutineSlot{};
    hot.slot = slot;
    hot.resume = state.root;
    state.root.promise().state = &hot;
    if (owner) {
        state.ownerIndex = static_cast<uint32_t>(owner->routineSlots_.size());
        owner->routineSlots_.push_back(slot);
    }
    Coroutine handle(slot, state.id);
    Resume(&hot);
    return handle;
}

const RoutineState* Scheduler::Find(const Coroutine& c) const {
    if (c.id_ == 0 || c.slot_ >= slotCount_) return nullptr;
    const RoutineState& s = Cold(c.slot_);
    return s.id == c.id_ ? &s : nullptr;
}

bool Scheduler::IsRunning(const Coroutine& c) const {
    return Find(c) && !Hot(c.slot_).stopRequested;
}

void Scheduler::Stop(const Coroutine& c) {
    if (Find(c)) StopSlot(c.slot_);
}

void Scheduler::StopSlot(uint32_t slot) {
    if (!Slot(slot)) return;
    RoutineSlot& hot = Hot(slot);
    if (hot.running) {
        hot.stopRequested = true;  // ended when it next suspends
        return;
    }
    Finish(slot);
}

void Scheduler::StopOwned(Component* owner, bool (*filter)(const RoutineState&)) {
    std::vector<uint32_t> slots = owner->routineSlots_;
    for (uint32_t slot : slots) {
        const RoutineState* s = Slot(slot);
        if (s && s->owner == owner && (!filter || filter(*s))) StopSlot(slot);
    }
}

void Scheduler::StopAll() {
    for (uint32_t slot = 0; slot < slotCount_; ++slot)
        if (Slot(slot)) StopSlot(slot);
}

void Scheduler::Suspend(RoutineSlot* s, std::coroutine_handle<> h, WaitKind kind, double seconds,
                        std::function<bool()> predicate, bool whileFlag) {
    if (!s) return;  // a routine that was never started: it stays suspended until destroyed
    s->resume = h;
    s->wait = kind;
    if (kind == WaitKind::NextFrame) return;  // queued by Resume once the routine is suspended
    RoutineState& state = State(*s);
    uint64_t ticket = state.ticket = nextTicket_++;
    switch (kind) {
        case WaitKind::GameTime:
            gameHeap_.push_back({time_.time + std::max(0.0, seconds), ticket, s});
            std::push_heap(gameHeap_.begin(), gameHeap_.end(), Later{});
            break;
        case WaitKind::RealTime:
            realHeap_.push_back({clock_.Now() + std::max(0.0, seconds), ticket, s});
            std::push_heap(realHeap_.begin(), realHeap_.end(), Later{});
            break;
        case WaitKind::Predicate:
            state.predicate = std::move(predicate);
            state.predicateWhile = whileFlag;
            predicates_.push_back({s, ticket});
            break;
        case WaitKind::EndOfFrame:
            endOfFrame_.push_back({s, ticket});
            break;
        default:
            break;
    }
}

void Scheduler::Suspended(RoutineSlot* s) {
    if (s->resume && !s->failed && !s->stopRequested) return;  // waits in one of the other queues
    if (s->wait == WaitKind::NextFrame) s->wait = WaitKind::None;     // not queued
    Ended(s->slot);
}

void Scheduler::Ended(uint32_t slot) {
    RoutineState& s = Cold(slot);
    if (Hot(slot).failed) {
        std::string who = s.owner ? s.owner->TypeName() + " on '" + s.owner->name() + "'" : "the engine";
        Log::Error("a routine of " + who + " failed: " + s.error);
    }
    Finish(slot);
}

void Scheduler::Finish(uint32_t slot) {
    if (!Slot(slot)) return;
    // The record is cleared and the slot freed before the frame is destroyed: destructors of its locals
    // may start or stop routines, which may reuse the slot.
    RoutineState s = std::move(Cold(slot));
    Cold(slot) = RoutineState{};
    RoutineSlot& hot = Hot(slot);
    // An entry in the next-frame list still points here: the slot is freed once it has been passed.
    bool queued = hot.wait == WaitKind::NextFrame;
    hot.wait = queued ? WaitKind::Released : WaitKind::None;
    hot.running = false;
    hot.stopRequested = false;
    hot.failed = false;
    hot.resume = nullptr;
    if (Component* owner = s.owner) {
        auto& list = owner->routineSlots_;
        uint32_t at = s.ownerIndex;
        if (at < list.size() && list[at] == slot) {
            uint32_t moved = list.back();
            list[at] = moved;
            list.pop_back();
            if (at < list.size() && Cold(moved).id != 0) Cold(moved).ownerIndex = at;
        }
    }
    if (queued)
        ++released_;
    else
        free_.push_back(slot);
    // Destroying the frame runs the destructors of its locals (and of nested routines it awaits).
    if (s.root) s.root.destroy();
}

void Scheduler::ReleaseSlot(RoutineSlot* s) {
    s->wait = WaitKind::None;
    --released_;
    free_.push_back(s->slot);
}

void Scheduler::SlotList::Prepend(RoutineSlot* const* items, size_t n) {
    if (n == 0) return;
    size_t capacity = std::max<size_t>(capacity_, 64);
    while (capacity < size_ + n) capacity *= 2;
    auto data = std::make_unique<RoutineSlot*[]>(capacity);
    std::copy(items, items + n, data.get());
    std::copy(data_.get(), data_.get() + size_, data.get() + n);
    data_ = std::move(data);
    size_ += n;
    capacity_ = capacity;
}

void Scheduler::SlotList::Grow() {
    size_t capacity = capacity_ ? capacity_ * 2 : 64;
    auto data = std::make_unique<RoutineSlot*[]>(capacity);
    std::copy(data_.get(), data_.get() + size_, data.get());
    data_ = std::move(data);
    capacity_ = capacity;
}

void Scheduler::RunHeap(std::vector<Timed>& heap, double now, WaitKind kind) {
    // Waits begun during this frame are due at `now` or later and sort after every entry that was due
    // before the frame began; they wait for the next frame.
    uint64_t limit = frameStartTicket_;
    while (!heap.empty() && heap.front().at <= now + kDueMargin) {
        Timed t = heap.front();
        if (t.ticket >= limit) break;
        std::pop_heap(heap.begin(), heap.end(), Later{});
        heap.pop_back();
        if (Valid(t.s, t.ticket, kind)) Resume(t.s);
    }
}

void Scheduler::RunDue() {
    if (!nextFrame_.empty()) {
        SlotList& batch = nextFrameBatch_;
        batch.swap(nextFrame_);
        // The entries queued during this frame, at the end, wait for the next one.
        size_t due = std::min(nextFrameMark_, batch.size());
        // Only nextFrame_ grows while routines run: the batch's storage stays where it is. The routines
        // that wait for the next frame again are kept at the batch's front, in order, as long as nothing
        // else queues a next-frame wait; once something does (a routine started by another), the list
        // goes on in nextFrame_, the ones kept so far in front of it, so the order is the order of queueing.
        RoutineSlot** items = batch.data();
        size_t kept = 0;
        bool inPlace = true;
        for (size_t i = 0; i < due; ++i) {
            RoutineSlot* s = items[i];
            if (s->wait == WaitKind::NextFrame) {
                bool again = ResumeToNextFrame(s);
                if (inPlace) {
                    if (nextFrame_.empty()) [[likely]] {
                        if (again) items[kept++] = s;
                        continue;
                    }
                    nextFrame_.Prepend(items, kept);
                    inPlace = false;
                }
                if (again) nextFrame_.Push(s);
            } else if (s->wait == WaitKind::Released) {
                ReleaseSlot(s);
            }
        }
        if (inPlace) {
            // the entries queued during this frame follow the kept ones; the batch becomes the list
            size_t undue = batch.size() - due;
            std::copy(items + due, items + due + undue, items + kept);
            batch.truncate(kept + undue);
            batch.swap(nextFrame_);
        } else {
            for (size_t i = due; i < batch.size(); ++i) nextFrame_.Push(items[i]);
        }
        batch.clear();
    }
    RunHeap(gameHeap_, time_.time, WaitKind::GameTime);
    RunHeap(realHeap_, clock_.Now(), WaitKind::RealTime);
    if (!predicates_.empty()) {
        std::vector<Waiting> batch;
        batch.swap(predicates_);
        for (auto& w : batch) {
            RoutineSlot* s = w.s;
            if (!Valid(s, w.ticket, WaitKind::Predicate)) continue;
            if (w.ticket >= frameStartTicket_) {
                predicates_.push_back(w);  // tested at the wait already; polled from the next frame on
                continue;
            }
            // The condition is called from a local: it may stop its own routine, which clears the record.
            RoutineState& state = State(*s);
            std::function<bool()> predicate = std::move(state.predicate);
            bool whileFlag = state.predicateWhile;
            bool done = true, failed = false;
            std::string error;
            try {
                bool value = predicate ? predicate() : true;
                done = whileFlag ? !value : value;
            } catch (const std::exception& e) {
                failed = true;
                error = e.what();
            } catch (...) {
                failed = true;
                error = "unknown exception in a wait condition";
            }
            if (!Valid(s, w.ticket, WaitKind::Predicate)) continue;  // stopped meanwhile
            if (failed) {
                Log::Error("a routine's wait condition failed: " + error);
                Finish(s->slot);
            } else if (done) {
                predicate = nullptr;
                Resume(s);
            } else {
                state.predicate = std::move(predicate);
                predicates_.push_back(w);
            }
        }
    }
}

void Scheduler::RunEndOfFrame() {
    if (endOfFrame_.empty()) return;
    std::vector<Waiting> batch;
    batch.swap(endOfFrame_);
    for (auto& w : batch)
        if (Valid(w.s, w.ticket, WaitKind::EndOfFrame)) Resume(w.s);
}

}  // namespace detail
}  // namespace platform
