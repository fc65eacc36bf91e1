/*
 * Carries components from attachment through Awake and enabling to destruction, and keeps the
 * current engine's call lists in step. Attached, EndBuild and ActivityChanged lead to Awaken or
 * Refresh; Refresh compares the wanted state with live_ and lets SetLive do the listing and call
 * the hook. Each component stores its index in every list, so leaving one needs no search, but
 * whoever moves entries must renumber them. Hooks can destroy objects or start further
 * transitions, so flags are set before a hook runs and loops that call hooks walk copies made of
 * Refs.
 */
#include "platform/core/Lifecycle.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/ShownChanges.h"
#include "platform/core/Transform.h"

namespace platform::detail {

namespace {
// Null when no engine runs; the transitions that need the engine's state then do nothing.
EngineState* State() {
    Engine* e = Engine::Current();
    return e ? &e->state() : nullptr;
}

// `slot` is the component's index in the list, negative when it is not listed. A second add is
// ignored, so a component is never called twice in one pass.
void AddTo(CallList& list, Component* c, int32_t& slot) {
    if (slot >= 0) return;
    slot = static_cast<int32_t>(list.items.size());
    list.items.push_back(c);
}

// Leaves a null instead of erasing, which would shift later entries under a running walk and make
// their stored slots wrong.
void RemoveFrom(CallList& list, int32_t& slot) {
    if (slot < 0) return;
    list.items[static_cast<size_t>(slot)] = nullptr;
    ++list.holes;
    slot = -1;
}

bool StopsOnDeactivate(const RoutineState& s) {
    return s.stopOnDeactivate;
}

// A working list lent to one call and given back empty at its end, so that destroying or deactivating
// many small objects does not allocate its lists for each of them. A hook run meanwhile may destroy more:
// each call borrows a list of its own. Lists that grew large go back to the heap.
template <class T>
class LifecycleScratch {
  public:
    LifecycleScratch() {
        auto& pool = Pool();
        if (!pool.empty()) {
            items_ = std::move(pool.back());
            pool.pop_back();
        }
    }
    ~LifecycleScratch() {
        // Clearing destroys the elements but keeps the capacity, which is what the pool is for.
        // The limit below counts elements, not bytes.
        items_.clear();
        if (items_.capacity() <= kKeptCapacity) Pool().push_back(std::move(items_));
    }
    LifecycleScratch(const LifecycleScratch&) = delete;
    LifecycleScratch& operator=(const LifecycleScratch&) = delete;

    std::vector<T>& operator*() { return items_; }
    std::vector<T>* operator->() { return &items_; }

  private:
    static constexpr size_t kKeptCapacity = 1024;
    static std::vector<std::vector<T>>& Pool() {
        // One pool per thread and element type, so borrowing needs no lock.
        thread_local std::vector<std::vector<T>> pool;
        return pool;
    }
    std::vector<T> items_;
};

}  // namespace

// Must be called from inside a catch block: the bare `throw` raises the current exception again to
// read its text, and with none in flight it would end the process.
void Lifecycle::ReportHookFailure(Component* c, const char* hook) {
    std::string what;
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown exception";
    }
    std::string who = c ? c->TypeName() + " on '" + c->name() + "'" : "?";
    Log::Error(std::string(hook) + " of " + who + " failed: " + what);
}

// ---- components ----

void Lifecycle::Attached(Component* c) {
    EngineState* st = State();
    SceneObject* o = c->sceneObject_;
    if (!st || !o || o->dying_) return;
    // During a build the component only queues for EndBuild. Otherwise, on an inactive object, it
    // stays asleep until ActivityChanged finds the object active.
    if (st->buildDepth > 0) {
        st->pendingAwake.emplace_back(c);
        return;
    }
    if (o->activeInHierarchy_) Awaken(c);
}

void Lifecycle::Awaken(Component* c) {
    if (c->awake_ || c->destroyed_) return;
    // Set before the hook, so that a nested call cannot run Awake twice. If Awake throws, the
    // component still counts as awake and goes on to Refresh.
    c->awake_ = true;
    Guard(c, "Awake", [&] { c->Awake(); });
    Refresh(c);
}

void Lifecycle::Refresh(Component* c) {
    // Only a difference from live_ has an effect, so repeated calls are harmless: an awake but
    // disabled component on an active object wants false, is already false, and hears nothing.
    bool want = c->awake_ && c->enabled_ && !c->destroyed_ && c->sceneObject_ && c->sceneObject_->activeInHierarchy_;
    if (want != c->live_) SetLive(c, want);
}

void Lifecycle::SetLive(Component* c, bool live) {
    EngineState* st = State();
    if (!st) return;
    if (live) {
        // Set before OnEnable: if that hook disables the component, the nested Refresh sees it
        // live and delivers OnDisable.
        c->live_ = true;
        if (!c->noUpdate_) AddTo(st->updaters, c, c->updateSlot_);
        if (!c->noLateUpdate_) AddTo(st->lateUpdaters, c, c->lateUpdateSlot_);
        if (!c->noFixedUpdate_) AddTo(st->fixedUpdaters, c, c->fixedUpdateSlot_);
        // Disabling does not take a component off this queue, so one switched off and on before
        // its Start keeps its place.
        if (!c->started_) AddTo(st->startQueue, c, c->startSlot_);
        Guard(c, "OnEnable", [&] { c->OnEnable(); });
    } else {
        c->live_ = false;
        Unlist(c);
        Guard(c, "OnDisable", [&] { c->OnDisable(); });
    }
}

void Lifecycle::Unlist(Component* c) {
    EngineState* st = State();
    if (!st) return;
    RemoveFrom(st->updaters, c->updateSlot_);
    RemoveFrom(st->lateUpdaters, c->lateUpdateSlot_);
    RemoveFrom(st->fixedUpdaters, c->fixedUpdateSlot_);
    // Between frames nothing walks the lists: they close up here, so that scenes loaded and unloaded
    // with no frame between them (tools, tests) do not leave them ever longer.
    if (!st->inFrame && st->compactionHolds == 0) {
        Compact(st->updaters, &Component::updateSlot_);
        Compact(st->lateUpdaters, &Component::lateUpdateSlot_);
        Compact(st->fixedUpdaters, &Component::fixedUpdateSlot_);
    }
}

void Lifecycle::DropHook(CallList EngineState::*list, Component* c, int32_t Component::*slot) {
    if (EngineState* st = State()) RemoveFrom(st->*list, c->*slot);
}

void Lifecycle::Forget(Component* c) {
    Unlist(c);
    EngineState* st = State();
    if (!st) return;
    RemoveFrom(st->startQueue, c->startSlot_);
    if (!st->inFrame && st->compactionHolds == 0) Compact(st->startQueue, &Component::startSlot_);
}

Lifecycle::CompactionHold::CompactionHold() {
    if (EngineState* st = State()) ++st->compactionHolds;
}

Lifecycle::CompactionHold::~CompactionHold() {
    EngineState* st = State();
    // Only the last hold to end gets past this line, and within a frame the holes stay, since a
    // list may be being walked.
    if (!st || --st->compactionHolds > 0 || st->inFrame) return;
    Compact(st->updaters, &Component::updateSlot_);
    Compact(st->lateUpdaters, &Component::lateUpdateSlot_);
    Compact(st->fixedUpdaters, &Component::fixedUpdateSlot_);
    Compact(st->startQueue, &Component::startSlot_);
}

void Lifecycle::Compact(CallList& list, int32_t Component::*slot) {
    // With 100 entries, 24 holes are left alone (96 < 100) and 25 are closed, so the cost of
    // renumbering is spread over many removals.
    if (list.holes == 0 || list.holes * 4 < list.items.size()) return;
    size_t out = 0;
    for (Component* c : list.items) {
        if (!c) continue;
        c->*slot = static_cast<int32_t>(out);
        // Safe in place: `out` never passes the entry being read, and the order of the components
        // is kept.
        list.items[out++] = c;
    }
    list.items.resize(out);
    list.holes = 0;
}

// ---- objects ----

void Lifecycle::ActivityChanged(const std::vector<SceneObject*>& objects) {
    EngineState* st = State();
    if (!st) return;
    LifecycleScratch<Ref<SceneObject>> targets;
    // Refs, because a hook may destroy an object further down the list; its Ref then reads null
    // and is skipped.
    targets->assign(objects.begin(), objects.end());
    for (auto& target : *targets) {
        SceneObject* o = target.get();
        if (!o) continue;
        LifecycleScratch<Ref<Component>> components;
        for (auto& c : o->components_) components->emplace_back(c.get());
        bool active = o->activeInHierarchy_;
        for (auto& ref : *components) {
            Component* c = ref.get();
            if (!c) continue;
            if (active) {
                if (!c->awake_) {
                    if (st->buildDepth == 0) Awaken(c);
                } else {
                    Refresh(c);
                }
            } else {
                // Ends only the routines flagged stopOnDeactivate, before OnDisable runs;
                // destruction calls StopOwned without this filter.
                if (!c->routineSlots_.empty()) st->scheduler.StopOwned(c, StopsOnDeactivate);
                Refresh(c);
            }
        }
    }
}

void Lifecycle::BeginBuild() {
    if (EngineState* st = State()) ++st->buildDepth;
}

void Lifecycle::EndBuild() {
    EngineState* st = State();
    if (!st || --st->buildDepth > 0) return;
    // Taken out first, because an Awake may run a builder of its own and fill pendingAwake again
    // during the loop.
    std::vector<Ref<Component>> pending = std::move(st->pendingAwake);
    st->pendingAwake.clear();
    for (auto& ref : pending) {
        Component* c = ref.get();
        if (!c || c->awake_ || c->destroyed_) continue;
        SceneObject* o = c->sceneObject_;
        // Components on inactive objects are passed over here and wake when ActivityChanged
        // reports their object active.
        if (o && o->activeInHierarchy_ && !o->dying_) Awaken(c);
    }
}

bool Lifecycle::building() {
    EngineState* st = State();
    return st && st->buildDepth > 0;
}

// ---- destruction ----

void Lifecycle::DestroyNow(Object* obj) {
    obj->DestroyObject();
}

void Lifecycle::DestroyComponent(Component* c) {
    detail::NoteShownChange();
    if (c->destroyed_) return;
    SceneObject* o = c->sceneObject_;
    if (o && c == o->transform_) {
        Log::Error("Can't destroy the Transform of '" + o->name() + "'; destroy the object instead");
        return;
    }
    // OnDisable or OnDestroy may lead to the whole object being freed; `keep` then turns null and
    // neither `c` nor `o` may be touched.
    Ref<Component> keep(c);
    if (EngineState* st = State()) st->scheduler.StopOwned(c);
    // Set before the hooks, so that destroying the component again from one of them returns early
    // and Refresh cannot make it live again.
    c->destroyed_ = true;
    if (c->live_) SetLive(c, false);
    if (c->awake_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
    if (!keep || !o) return;
    auto it = std::find_if(o->components_.begin(), o->components_.end(), [&](auto& p) { return p.get() == c; });
    if (it == o->components_.end()) return;
    // Moved out before the erase, so that the component's destructor runs at the end of the scope,
    // when the object's list is already whole.
    std::unique_ptr<Component> owned = std::move(*it);
    o->components_.erase(it);
}

void Lifecycle::PrefetchForDestroy(const SceneObject* o, int stage) {
    if (stage == 0) {
        __builtin_prefetch(o->anchor_);
        __builtin_prefetch(o->components_.data());
        return;
    }
    // Only the first four components are asked for early; further ones are loaded when destruction
    // reads them.
    constexpr size_t kComponents = 4;
    for (size_t i = 0; i < o->components_.size() && i < kComponents; ++i) {
        const Component* c = o->components_[i].get();
        __builtin_prefetch(c);
        __builtin_prefetch(c->anchor_);
    }
}

void Lifecycle::DestroySceneObject(SceneObject* root) {
    detail::NoteShownChange();
    if (root->dying_) return;
    EngineState* st = State();

    LifecycleScratch<Ref<SceneObject>> refs;
    // Parents come before their children: a root A with children B and C, where B holds D, gives
    // A, B, D, C.
    auto collect = [&](auto& self, SceneObject* o) -> void {
        refs->emplace_back(o);
        for (auto& ch : o->children_) self(self, ch.get());
    };
    collect(collect, root);

    // First the whole tree goes inactive (OnDisable, routines stopped), then every component hears
    // OnDestroy, then the memory goes (and with it every Ref to the tree).
    LifecycleScratch<SceneObject*> wasActive;
    for (auto& ref : *refs) {
        SceneObject* o = ref.get();
        // No hook runs in this loop, so the Refs need no check. Once the whole tree is marked,
        // destroying any part of it from a hook returns early and Attached ignores new components.
        o->dying_ = true;
        if (o->activeInHierarchy_) {
            o->activeInHierarchy_ = false;
            wasActive->push_back(o);
        }
    }
    ActivityChanged(*wasActive);

    for (auto& ref : *refs) {
        SceneObject* o = ref.get();
        if (!o) continue;
        LifecycleScratch<Ref<Component>> components;
        for (auto& c : o->components_) components->emplace_back(c.get());
        for (auto& cref : *components) {
            Component* c = cref.get();
            if (!c || c->destroyed_) continue;
            if (st) st->scheduler.StopOwned(c);
            c->destroyed_ = true;
            if (c->live_) SetLive(c, false);
            if (c->awake_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    }

    // The first Ref is the root. A hook may have destroyed its parent, which frees this tree as
    // well, so `root` must not be read then.
    if (!refs->front()) return;
    std::unique_ptr<SceneObject> owned;
    if (SceneObject* p = root->parent_) {
        auto& v = p->children_;
        auto it = std::find_if(v.begin(), v.end(), [&](auto& c) { return c.get() == root; });
        if (it != v.end()) {
            owned = std::move(*it);
            v.erase(it);
        }
        for (auto& c : p->components_)
            if (!c->destroyed_) c->OnTransformChildrenChanged();
    } else if (Scene* s = root->scene_) {
        owned = s->TakeRoot(root);
    }
    // Frees the tree last, after the parent's components have heard of the change with the child
    // already off their list.
    owned.reset();
}

}  // namespace platform::detail
