// Internal to the core: what one engine holds.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/AppFacts.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"

namespace platform::detail {

template <class Fn>
struct HookList {
    struct Entry {
        int id;
        Fn fn;
    };
    std::vector<Entry> entries;
    int nextId = 1;

    int Add(Fn fn) {
        entries.push_back({nextId, std::move(fn)});
        return nextId++;
    }
    void Remove(int id) {
        for (auto& e : entries)
            if (e.id == id) e.fn = nullptr;
    }
    // Calls every hook present when it starts; hooks added meanwhile wait for the next call.
    template <class... Args>
    void Call(Args&&... args) {
        size_t n = entries.size();
        for (size_t i = 0; i < n; ++i) {
            if (!entries[i].fn) continue;
            Fn fn = entries[i].fn;  // a hook may remove itself
            fn(args...);
        }
        std::erase_if(entries, [](const Entry& e) { return !e.fn; });
    }
};

// A list of components that the frame loop calls; removal leaves a hole that is closed between frames.
struct CallList {
    std::vector<Component*> items;
    size_t holes = 0;
};

struct PendingSceneOp {
    bool unload = false;
    bool staged = false;
    std::shared_ptr<AsyncOperation> op;
    SceneEntry entry;
    LoadSceneMode mode = LoadSceneMode::Single;
    Ref<Scene> target;
};

struct SceneState {
    std::vector<std::unique_ptr<Scene>> loaded;  // in load order
    std::unique_ptr<Scene> survivors;
    Scene* active = nullptr;
    std::vector<Scene*> building;  // scenes whose builder (or creation hooks) run
    std::deque<PendingSceneOp> ops;
    HookList<std::function<void(Scene&, LoadSceneMode)>> loadedListeners;
    HookList<std::function<void(Scene&)>> unloadedListeners;
    HookList<std::function<void(Scene*, Scene&)>> activeChangedListeners;
};

struct DelayedDestroy {
    double at;
    uint64_t seq;
    Ref<Object> target;
};

struct EngineState {
    EngineState(std::unique_ptr<Clock> c, AppFacts f, uint64_t seed)
        : clock(std::move(c)), facts(std::move(f)), random(seed), scheduler(time, *clock) {}

    std::unique_ptr<Clock> clock;
    AppFacts facts;
    TimeState time;
    RandomStream random;
    Scheduler scheduler;
    SceneState scenes;

    // frame loop call lists
    CallList updaters, lateUpdaters, fixedUpdaters;
    // Components waiting for their Start. A component leaves it when it starts or is freed, so that a
    // scene loaded and unloaded between two frames leaves nothing behind.
    CallList startQueue;
    // Lifecycle::CompactionHold alive: the lists keep their holes until the last one ends.
    int compactionHolds = 0;

    // creation hooks waiting for a builder to finish
    int buildDepth = 0;
    std::vector<Ref<Component>> pendingAwake;

    // destruction
    std::vector<Ref<Object>> destroyQueue;
    std::vector<DelayedDestroy> delayedDestroy;  // min-heap by (at, seq)
    uint64_t destroySeq = 0;

    HookList<std::function<void()>> frameHooks, fixedHooks, shutdownHooks, lowMemoryListeners;

    bool inFrame = false;
    bool shuttingDown = false;
};

}  // namespace platform::detail
