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
    promise_type& p = h.promise();
    // A nested routine hands control back to the one awaiting it, unless the routine failed: then the
    // scheduler ends the whole chain.
    if (p.continuation && !(p.state && p.state->failed)) return p.continuation;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    if (!state) return;
    state->failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        state->error = e.what();
    } catch (...) {
        state->error = "unknown exception";
    }
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    detail::RoutineState* state = parent.promise().state;
    child.promise().state = state;
    child.promise().continuation = parent;
    if (state) state->resume = child;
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

void NextFrame::await_suspend(Routine::Handle h) const {
    detail::RoutineState* state = h.promise().state;
    if (!state) return;  // a routine that was never started: it stays suspended until destroyed
    state->scheduler->SuspendNextFrame(state, h);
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
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->scheduler = this;
    state->slot = slot;
    state->owner = owner;
    state->root = routine.release();
    state->root.promise().state = state.get();
    state->resume = state->root;
    state->stopOnDeactivate = stopOnDeactivate;
    state->isInvoke = isInvoke;
    state->invokeName = std::move(invokeName);
    if (owner) {
        state->ownerIndex = static_cast<uint32_t>(owner->routineSlots_.size());
        owner->routineSlots_.push_back(slot);
    }
    Coroutine handle(slot, state->id);
    slots_[slot] = std::move(state);
    Resume(slot);
    return handle;
}

const RoutineState* Scheduler::Find(const Coroutine& c) const {
    if (c.id_ == 0 || c.slot_ >= slots_.size()) return nullptr;
    const RoutineState* s = slots_[c.slot_].get();
    return s && s->id == c.id_ ? s : nullptr;
}

bool Scheduler::IsRunning(const Coroutine& c) const {
    const RoutineState* s = Find(c);
    return s && !s->stopRequested;
}

void Scheduler::Stop(const Coroutine& c) {
    if (Find(c)) StopSlot(c.slot_);
}

void Scheduler::StopSlot(uint32_t slot) {
    RoutineState* s = slot < slots_.size() ? slots_[slot].get() : nullptr;
    if (!s) return;
    if (s->running) {
        s->stopRequested = true;  // ended when it next suspends
        return;
    }
    Finish(slot);
}

void Scheduler::StopOwned(Component* owner, bool (*filter)(const RoutineState&)) {
    std::vector<uint32_t> slots = owner->routineSlots_;
    for (uint32_t slot : slots) {
        RoutineState* s = slots_[slot].get();
        if (s && s->owner == owner && (!filter || filter(*s))) StopSlot(slot);
    }
}

void Scheduler::StopAll() {
    for (uint32_t slot = 0; slot < slots_.size(); ++slot)
        if (slots_[slot]) StopSlot(slot);
}

void Scheduler::Suspend(RoutineState* state, std::coroutine_handle<> h, WaitKind kind, double seconds,
                        std::function<bool()> predicate, bool whileFlag) {
    if (!state) return;  // a routine that was never started: it stays suspended until destroyed
    state->resume = h;
    state->wait = kind;
    state->ticket = nextTicket_++;
    uint32_t slot = state->slot;
    switch (kind) {
        case WaitKind::NextFrame:
            nextFrame_.push_back({state->ticket, slot});
            break;
        case WaitKind::GameTime:
            gameHeap_.push_back({time_.time + std::max(0.0, seconds), state->ticket, slot});
            std::push_heap(gameHeap_.begin(), gameHeap_.end(), Later{});
            break;
        case WaitKind::RealTime:
            realHeap_.push_back({clock_.Now() + std::max(0.0, seconds), state->ticket, slot});
            std::push_heap(realHeap_.begin(), realHeap_.end(), Later{});
            break;
        case WaitKind::Predicate:
            state->predicate = std::move(predicate);
            state->predicateWhile = whileFlag;
            predicates_.push_back({state->ticket, slot});
            break;
        case WaitKind::EndOfFrame:
            endOfFrame_.push_back({state->ticket, slot});
            break;
        case WaitKind::None:
            break;
    }
}

void Scheduler::Resume(uint32_t slot) {
    RoutineState* s = slots_[slot].get();
    if (s->wait == WaitKind::Predicate) s->predicate = nullptr;
    s->wait = WaitKind::None;
    s->running = true;
    s->resume.resume();
    s->running = false;
    if (s->failed || s->stopRequested || s->root.done()) Ended(slot);
}

void Scheduler::Ended(uint32_t slot) {
    RoutineState* s = slots_[slot].get();
    if (s->failed) {
        std::string who = s->owner ? s->owner->TypeName() + " on '" + s->owner->name() + "'" : "the engine";
        Log::Error("a routine of " + who + " failed: " + s->error);
    }
    Finish(slot);
}

void Scheduler::Finish(uint32_t slot) {
    std::unique_ptr<RoutineState> s = std::move(slots_[slot]);
    if (!s) return;
    if (Component* owner = s->owner) {
        auto& list = owner->routineSlots_;
        uint32_t at = s->ownerIndex;
        if (at < list.size() && list[at] == slot) {
            uint32_t moved = list.back();
            list[at] = moved;
            list.pop_back();
            if (at < list.size() && slots_[moved]) slots_[moved]->ownerIndex = at;
        }
    }
    free_.push_back(slot);
    // Destroying the frame runs the destructors of its locals (and of nested routines it awaits).
    if (s->root) s->root.destroy();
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
        if (Valid(t.slot, t.ticket, kind)) Resume(t.slot);
    }
}

void Scheduler::RunDue() {
    if (!nextFrame_.empty()) {
        std::vector<Waiting>& batch = nextFrameBatch_;
        batch.swap(nextFrame_);
        for (auto& w : batch) {
            if (w.ticket >= frameStartTicket_)
                nextFrame_.push_back(w);  // asked for during this frame
            else if (Valid(w.slot, w.ticket, WaitKind::NextFrame))
                Resume(w.slot);
        }
        batch.clear();
    }
    RunHeap(gameHeap_, time_.time, WaitKind::GameTime);
    RunHeap(realHeap_, clock_.Now(), WaitKind::RealTime);
    if (!predicates_.empty()) {
        std::vector<Waiting> batch;
        batch.swap(predicates_);
        for (auto& w : batch) {
            if (!Valid(w.slot, w.ticket, WaitKind::Predicate)) continue;
            if (w.ticket >= frameStartTicket_) {
                predicates_.push_back(w);  // tested at the wait already; polled from the next frame on
                continue;
            }
            RoutineState* s = slots_[w.slot].get();
            bool done;
            try {
                bool value = s->predicate ? s->predicate() : true;
                done = s->predicateWhile ? !value : value;
            } catch (const std::exception& e) {
                s->failed = true;
                s->error = e.what();
                done = true;
            } catch (...) {
                s->failed = true;
                s->error = "unknown exception in a wait condition";
                done = true;
            }
            if (s->failed) {
                Log::Error("a routine's wait condition failed: " + s->error);
                Finish(w.slot);
            } else if (done) {
                Resume(w.slot);
            } else {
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
        if (Valid(w.slot, w.ticket, WaitKind::EndOfFrame)) Resume(w.slot);
}

}  // namespace detail
}  // namespace platform
