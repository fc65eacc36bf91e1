/*
 * Owns the engine's state and drives the frame loop: StepFrame advances time, then runs scene
 * operations, hooks, component callbacks, routines and destructions in a fixed order. Callbacks
 * may add, disable or destroy components at any point, so passes work on positions or snapshots,
 * removed entries leave holes, and the lists are compacted only when no pass is reading them. The
 * engine makes itself current while it steps or shuts down, because components find it through
 * Engine::Current(). Application events go out separately, to a snapshot of the components.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <random>
#include <thread>

#include "platform/core/Component.h"
#include "platform/core/EngineState.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {
// Returns a reference to the one process-wide pointer, so the constructor, destructor and
// StepFrame can assign through it.
Engine*& CurrentEngine() {
    static Engine* current = nullptr;
    return current;
}

uint64_t DeviceSeed() {
    std::random_device rd;
    return (static_cast<uint64_t>(rd()) << 32) ^ rd();
}

// Tolerance for comparing sums of doubles. Ten additions of 0.1 give 0.9999999999999999, and
// something due at 1.0 must still count as due then.
constexpr double kTimeMargin = 1e-9;
}  // namespace

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options) {
    if (!options.clock) options.clock = std::make_unique<RealClock>();
    // A seed of 0 means "draw one from the device"; any other value is used as it is, which makes
    // runs repeatable.
    uint64_t seed = options.randomSeed ? options.randomSeed : DeviceSeed();
    state_ = std::make_unique<detail::EngineState>(std::move(options.clock), std::move(options.facts), seed);
    state_->scenes.survivors.reset(new Scene("DontDestroyOnLoad", "DontDestroyOnLoad", -1));
    state_->scenes.survivors->loaded_ = true;
    // Taken now so that the first frame's delta counts from construction, not from the clock's
    // zero.
    state_->time.lastRealNow = state_->clock->Now();
    // Remembered so that an engine created while another is current can hand back to it when
    // destroyed.
    previous_ = CurrentEngine();
    CurrentEngine() = this;
}

Engine::~Engine() {
    Engine* outer = CurrentEngine();
    // Destruction hooks and component destructors look up the current engine, so it must be this
    // one until its state is gone.
    CurrentEngine() = this;
    auto& st = *state_;
    // From here StepFrame returns at once, so a hook cannot start a frame on a half-emptied
    // engine.
    st.shuttingDown = true;
    SceneManager::UnloadAll();
    // Whatever the destruction hooks still made is freed while the engine's state is whole.
    st.scenes.loaded.clear();
    st.scenes.active = nullptr;
    st.scenes.survivors.reset();
    st.destroyQueue.clear();
    st.delayedDestroy.clear();
    for (Component* c : st.startQueue.items)
        if (c) c->startSlot_ = -1;
    // The slots were reset above because a component's destructor takes a non-negative slot as a
    // sign that it is still queued.
    st.startQueue = {};
    st.pendingAwake.clear();
    st.scheduler.StopAll();
    // Hooks run in reverse order of registration, so a later one can still use what an earlier one
    // set up. An exception is caught here, because letting it leave a destructor would end the
    // program.
    for (auto it = st.shutdownHooks.entries.rbegin(); it != st.shutdownHooks.entries.rend(); ++it) {
        if (!it->fn) continue;
        try {
            it->fn();
        } catch (...) {
            Log::Error("a shutdown hook failed");
        }
    }
    while (!extensions_.empty()) extensions_.pop_back();
    // The extensions went first, last added to first, so their destructors could still use the
    // state.
    state_.reset();
    // If this engine was current, the one before it returns; if another was current, that one
    // stays. With B created after A, destroying B makes A current again.
    CurrentEngine() = outer == this ? previous_ : outer;
}

Engine* Engine::Current() {
    return CurrentEngine();
}

Clock& Engine::clock() {
    return *state_->clock;
}
AppFacts& Engine::facts() {
    return state_->facts;
}
RandomStream& Engine::random() {
    return state_->random;
}
detail::TimeState& Engine::timeState() {
    return state_->time;
}
bool Engine::inFrame() const {
    return state_->inFrame;
}

// ---- extensions ----

void* Engine::FindExtension(std::type_index type) {
    for (auto& [t, holder] : extensions_)
        if (t == type) return holder->get();
    return nullptr;
}

void Engine::AddExtension(std::type_index type, std::unique_ptr<HolderBase> holder) {
    // Duplicates are not checked: FindExtension returns the first match, so a second holder of the
    // same type would never be found.
    extensions_.emplace_back(type, std::move(holder));
}

// ---- hooks ----

int Engine::AddFrameHook(std::function<void()> hook) {
    return state_->frameHooks.Add(std::move(hook));
}
void Engine::RemoveFrameHook(int id) {
    state_->frameHooks.Remove(id);
}
int Engine::AddFixedStepHook(std::function<void()> hook) {
    return state_->fixedHooks.Add(std::move(hook));
}
void Engine::RemoveFixedStepHook(int id) {
    state_->fixedHooks.Remove(id);
}
int Engine::AddShutdownHook(std::function<void()> hook) {
    return state_->shutdownHooks.Add(std::move(hook));
}
void Engine::RemoveShutdownHook(int id) {
    state_->shutdownHooks.Remove(id);
}
int Engine::AddLowMemoryListener(std::function<void()> listener) {
    return state_->lowMemoryListeners.Add(std::move(listener));
}
void Engine::RemoveLowMemoryListener(int id) {
    state_->lowMemoryListeners.Remove(id);
}

// ---- routines of the engine ----

Coroutine Engine::StartRoutine(Routine routine) {
    // A null owner means no component's StopCoroutine or StopAllCoroutines can end this routine;
    // use StopRoutine.
    return state_->scheduler.Start(nullptr, std::move(routine));
}
void Engine::StopRoutine(const Coroutine& routine) {
    state_->scheduler.Stop(routine);
}

// ---- the frame ----

namespace {
// Calls `call` on each component of the list as it was when the pass began. A component whose class
// turns out not to have the hook leaves the list in the hook's base version (Component::Update and the
// others), and one that a call frees or disables leaves a hole, so the pass reads each slot once and
// nothing of the component but what the call needs.
template <class Call>
void RunCallList(detail::CallList& list, Call call) {
    // The count is fixed, so components added by a call wait for the next pass. Access is by index
    // because an addition may reallocate the vector; nothing may shorten the list meanwhile.
    const size_t n = list.items.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = list.items[i]) call(c);
}

}  // namespace

void Engine::StepFrame() {
    auto& st = *state_;
    // A callback that calls StepFrame gets nothing, since frames do not nest.
    if (st.inFrame || st.shuttingDown) return;
    st.inFrame = true;
    Engine* outer = CurrentEngine();
    CurrentEngine() = this;

    // 1. time
    auto& t = st.time;
    double now = st.clock->Now();
    double realDelta = std::max(0.0, now - t.lastRealNow);
    t.lastRealNow = now;
    // The cap applies after scaling and only to game time: with scale 0.5 and a real delta of 0.1,
    // game time moves 0.05. Time cut off by the cap is not made up later.
    double gameDelta = std::min(realDelta * t.timeScale, static_cast<double>(t.maximumDeltaTime));
    t.unscaledDeltaTime = static_cast<float>(realDelta);
    t.deltaTime = static_cast<float>(gameDelta);
    t.time += gameDelta;
    t.unscaledTime = now;
    ++t.frameCount;
    st.scheduler.BeginFrame();

    // 2. scene operations
    SceneManager::ProcessOperations();

    // 3. facilities
    st.frameHooks.Call();

    // 4. Start, before each component's first update (components enabled by a Start start too, in
    // the next pass); the queue is read by position, since a Start may add to it or free a component
    // that waits in it.
    {
        auto& queue = st.startQueue.items;
        size_t done = 0;
        // Each pass handles what was queued when it began. The limit keeps Starts that go on
        // enabling new components from holding the frame forever.
        for (int pass = 0; pass < 64 && done < queue.size(); ++pass) {
            for (const size_t end = queue.size(); done < end; ++done) {
                Component* c = queue[done];
                if (!c) continue;
                // The entry and the slot are cleared before the call, so a component freed inside
                // its own Start is no longer in the queue.
                queue[done] = nullptr;
                c->startSlot_ = -1;
                if (!c->live_ || c->started_) continue;
                // Set before the call, so Start runs at most once even if it throws.
                c->started_ = true;
                detail::Lifecycle::Guard(c, "Start", [c] { c->Start(); });
            }
        }
        // What the passes left waits for the next frame, in its order.
        st.startQueue.holes += done;
        detail::Lifecycle::Compact(st.startQueue, &Component::startSlot_);
    }

    // 5. fixed steps
    if (t.fixedTime + t.fixedDeltaTime <= t.time + kTimeMargin) {
        while (t.fixedTime + t.fixedDeltaTime <= t.time + kTimeMargin) {
            // Advanced before the callbacks, so they see the time of their own step. With
            // fixedTime 0.10, a step of 0.02 and time 0.15, steps run at 0.12 and 0.14, and the
            // remaining 0.01 carries over.
            t.fixedTime += t.fixedDeltaTime;
            RunCallList(st.fixedUpdaters, [](Component* c) {
                if (c->started_) detail::Lifecycle::Guard(c, "FixedUpdate", [c] { c->FixedUpdate(); });
            });
            st.fixedHooks.Call();
        }
    }

    // 6. Update
    RunCallList(st.updaters, [](Component* c) {
        // A component that became active after the Start phase may already be listed; its first
        // Update waits until Start has run.
        if (!c->started_) return;
        try {
            c->Update();
        } catch (...) {
            detail::Lifecycle::ReportHookFailure(c, "Update");
        }
    });

    // 7. routines that are due
    st.scheduler.RunDue();

    // 8. LateUpdate
    RunCallList(st.lateUpdaters, [](Component* c) {
        if (c->started_) detail::Lifecycle::Guard(c, "LateUpdate", [c] { c->LateUpdate(); });
    });

    // 9. end of frame
    st.scheduler.RunEndOfFrame();

    // 10. destructions
    auto later = [](const detail::DelayedDestroy& a, const detail::DelayedDestroy& b) {
        // Orders the heap with the earliest time at the front and, for equal times, the lowest
        // seq. Code that pushes entries must use the same order.
        return a.at > b.at || (a.at == b.at && a.seq > b.seq);
    };
    while (!st.delayedDestroy.empty() && st.delayedDestroy.front().at <= t.time + kTimeMargin) {
        std::pop_heap(st.delayedDestroy.begin(), st.delayedDestroy.end(), later);
        Ref<Object> target = std::move(st.delayedDestroy.back().target);
        st.delayedDestroy.pop_back();
        // The target may have been destroyed before its delay ran out; the Ref is then empty and
        // the entry is dropped.
        if (target) st.destroyQueue.push_back(std::move(target));
    }
    for (int pass = 0; pass < 16 && !st.destroyQueue.empty(); ++pass) {
        // The queue is moved out because OnDestroy may queue more objects, which go into the next
        // pass. Anything left after the last pass stays queued for the next frame.
        std::vector<Ref<Object>> batch = std::move(st.destroyQueue);
        st.destroyQueue.clear();
        for (auto& ref : batch)
            if (Object* o = ref.get()) detail::Lifecycle::DestroyNow(o);
    }

    detail::Lifecycle::Compact(st.updaters, &Component::updateSlot_);
    detail::Lifecycle::Compact(st.lateUpdaters, &Component::lateUpdateSlot_);
    detail::Lifecycle::Compact(st.fixedUpdaters, &Component::fixedUpdateSlot_);

    CurrentEngine() = outer;
    st.inFrame = false;
}

void Engine::Run(const std::function<bool()>& keepRunning) {
    auto& st = *state_;
    double nextFrameAt = st.clock->Now();
    while (!st.facts.quitRequested && (!keepRunning || keepRunning())) {
        StepFrame();
        // Read every frame, so a new target rate takes effect at once; zero or less means 60.
        int fps = st.facts.targetFrameRate > 0 ? st.facts.targetFrameRate : 60;
        double period = 1.0 / fps;
        nextFrameAt += period;
        double now = st.clock->Now();
        // Up to one period of lag is caught up by skipping the sleep. With a period of 0.02 and a
        // frame due at 1.00, being at 1.03 restarts the schedule from there.
        if (nextFrameAt < now - period) nextFrameAt = now;  // fell behind: do not race to catch up
        if (nextFrameAt > now) std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt - now));
    }
    // Ending through keepRunning sends no quit event.
    if (st.facts.quitRequested) NotifyQuit();
}

// ---- application life cycle ----

namespace {
// Every awake component of an active object in the loaded scenes and the survivors' scene.
std::vector<Ref<Component>> Receivers() {
    // Refs are collected before any handler runs, so handlers may create or destroy objects
    // freely. Newly made components miss the current event, and freed ones turn into empty refs
    // that Deliver skips.
    std::vector<Ref<Component>> out;
    detail::ForEachLoadedObject(false, [&](SceneObject& o) {
        for (int i = 0; i < o.componentCount(); ++i) out.emplace_back(o.componentAt(i));
        return true;
    });
    return out;
}

template <class F>
void Deliver(const char* hook, F call) {
    for (auto& ref : Receivers()) {
        Component* c = ref.get();
        if (!c) continue;
        detail::Lifecycle::Guard(c, hook, [&] { call(c); });
    }
}
}  // namespace

void Engine::SetPaused(bool paused) {
    // Written first, so handlers already see the new state. The value is not compared with the old
    // one, so a repeated call notifies again.
    state_->facts.isPaused = paused;
    Deliver("OnApplicationPause", [&](Component* c) {
        // Checked at delivery, not when collecting, because an earlier handler may have destroyed
        // this component.
        if (c->awake_ && !c->destroyed_) c->OnApplicationPause(paused);
    });
}

void Engine::SetFocused(bool focused) {
    state_->facts.isFocused = focused;
    Deliver("OnApplicationFocus", [&](Component* c) {
        if (c->awake_ && !c->destroyed_) c->OnApplicationFocus(focused);
    });
}

void Engine::NotifyLowMemory() {
    // Listeners run before the components' hooks.
    state_->lowMemoryListeners.Call();
    Deliver("OnLowMemory", [&](Component* c) {
        if (c->awake_ && !c->destroyed_) c->OnLowMemory();
    });
}

void Engine::NotifyQuit() {
    state_->facts.quitRequested = true;
    Deliver("OnApplicationQuit", [&](Component* c) {
        if (c->awake_ && !c->destroyed_) c->OnApplicationQuit();
    });
}

}  // namespace platform
