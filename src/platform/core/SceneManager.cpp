/*
 * Queues scene loads and unloads as pending operations and carries them out in ProcessOperations,
 * keeping the loaded scenes and the active one in the current engine's state. Load and Unload do
 * the work: the immediate loads call Load directly, and a single load calls Unload for the scenes
 * it replaces. Builders, hooks and listeners run in the middle of these steps and may call back
 * in, so the code works on snapshots of Refs and changes the lists before it notifies. Without a
 * current engine, requests return null, zero, false or an operation that has already failed.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/EngineState.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {
// Null when no engine is current, so each caller checks the result before it touches the scene
// state.
detail::SceneState* Scenes() {
    Engine* e = Engine::Current();
    return e ? &e->state().scenes : nullptr;
}

}  // namespace

// ---- asynchronous operations ----

void AsyncOperation::AddCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (done_)
        callback(*this);
    else
        completed_.push_back(std::move(callback));
}

void AsyncOperation::Finish(Scene* scene, bool failed) {
    done_ = true;
    failed_ = failed;
    progress_ = 1.0f;
    scene_ = scene;
    // The state is set first, so callbacks see a finished operation. The list is moved to a local
    // because a callback may add another one: with done_ set, AddCompleted runs it on the spot and
    // this loop isn't disturbed.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& cb : callbacks) cb(*this);
}

void AsyncOperation::Awaiter::await_suspend(Routine::Handle h) const {
    AsyncOperation* target = op;
    detail::Scheduler::Current().Suspend(h.promise().state, h, detail::WaitKind::Predicate, 0,
                                         [target] { return target->done_; });
}

// ---- loaded scenes ----

Scene* SceneManager::GetActiveScene() {
    auto* s = Scenes();
    return s ? s->active : nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    auto* s = Scenes();
    if (!s || !scene || !scene->loaded_) return false;
    // The survivors' scene is owned outside this list, so it can't be made active.
    bool known = std::any_of(s->loaded.begin(), s->loaded.end(), [&](auto& p) { return p.get() == scene; });
    if (!known) return false;
    Scene* previous = s->active;
    if (previous == scene) return true;
    // Changed before the call, so a listener that asks for the active scene gets the new one.
    s->active = scene;
    s->activeChangedListeners.Call(previous, *scene);
    return true;
}

int SceneManager::sceneCount() {
    auto* s = Scenes();
    return s ? static_cast<int>(s->loaded.size()) : 0;
}

Scene* SceneManager::GetSceneAt(int index) {
    auto* s = Scenes();
    if (!s || index < 0 || index >= static_cast<int>(s->loaded.size())) return nullptr;
    return s->loaded[static_cast<size_t>(index)].get();
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    auto* s = Scenes();
    if (!s) return nullptr;
    // Loaded scenes may share a name; the one loaded earliest is found, and so is the one that
    // unloading by name picks.
    for (auto& p : s->loaded)
        if (p->name() == name) return p.get();
    return nullptr;
}

Scene* SceneManager::dontDestroyOnLoadScene() {
    auto* s = Scenes();
    return s ? s->survivors.get() : nullptr;
}

Scene* SceneManager::sceneForNewObjects() {
    auto* s = Scenes();
    if (!s) return nullptr;
    // A stack, because a builder may itself load a scene at once: the innermost scene being built
    // gets the new objects.
    if (!s->building.empty()) return s->building.back();
    if (s->active) return s->active;
    // This scene doesn't go through Load, so it appears without a builder and without any loaded
    // or active-changed notification.
    std::unique_ptr<Scene> scene(new Scene("Untitled", "Untitled", -1));
    scene->loaded_ = true;
    s->active = scene.get();
    s->loaded.push_back(std::move(scene));
    return s->active;
}

// ---- loading ----

Scene* SceneManager::Load(const SceneEntry& entry, LoadSceneMode mode) {
    auto* s = Scenes();
    if (!s) return nullptr;
    if (mode == LoadSceneMode::Single) {
        // Unload erases from the loaded list, and the hooks it runs may load or unload scenes at
        // once. The loop therefore walks a copy, in which a scene that has gone meanwhile reads as
        // null.
        std::vector<Ref<Scene>> old;
        for (auto& p : s->loaded) old.emplace_back(p.get());
        for (auto& r : old)
            if (r) Unload(r.get());
    }
    std::unique_ptr<Scene> owned(
        new Scene(entry.name, entry.address.empty() ? entry.name : entry.address, entry.buildIndex));
    Scene* scene = owned.get();
    Ref<Scene> alive(scene);
    s->loaded.push_back(std::move(owned));

    detail::Lifecycle::BeginBuild();
    s->building.push_back(scene);
    // A builder that throws doesn't end the load: the error is logged and the scene goes on with
    // the objects made so far, so the caller still gets a scene and the operation doesn't count as
    // failed.
    try {
        if (entry.build) entry.build(*scene);
    } catch (const std::exception& e) {
        Log::Error("scene '" + entry.name + "' failed to build: " + e.what());
    } catch (...) {
        Log::Error("scene '" + entry.name + "' failed to build");
    }
    // The new scene becomes active before the creation hooks run, so they already see it as such;
    // the listeners hear of it only after loaded_ is set. In a single load the old scenes are gone
    // by now, so previous is normally null.
    Scene* previous = s->active;
    bool activate = mode == LoadSceneMode::Single || !s->active;
    if (activate) s->active = scene;
    // Creation hooks of the scene's components; objects they make go to this scene.
    detail::Lifecycle::EndBuild();
    // Found by search rather than popped, as hooks ran since the push. A reverse iterator's base
    // lies one past its element, hence the step: for {A, B} and scene B, it is rbegin(), and
    // std::next(it).base() points at B.
    auto it = std::find(s->building.rbegin(), s->building.rend(), scene);
    if (it != s->building.rend()) s->building.erase(std::next(it).base());
    // A hook may have unloaded this very scene, for instance by an immediate single load. It is
    // then neither marked as loaded nor announced, and the null result makes a queued operation
    // end as failed.
    if (!alive) return nullptr;

    scene->loaded_ = true;
    // Set by additive loads too, not only by those that replace the scenes.
    Engine::Current()->state().time.levelLoadTime = Engine::Current()->state().time.time;
    if (activate && previous != scene) s->activeChangedListeners.Call(previous, *scene);
    s->loadedListeners.Call(*scene, mode);
    return alive.get();
}

namespace {

// Destroys the roots still alive, in order. A large scene's objects were made long before and have left
// the caches: the memory of the roots a few ahead is asked for early, in stages (the object, then its
// anchor and list of components, then the components), so that it is on its way while the roots before
// them go. (A root that an earlier one's hooks destroyed reads as null and is passed over.)
void SceneManagerDestroyRoots(const std::vector<Ref<SceneObject>>& roots) {
    // The distances put each root through the stages in turn. Root 12 is fetched at i = 0, its
    // parts at i = 4, its components at i = 8, and it is destroyed at i = 12. Each distance must
    // stay larger than the next one, or a stage would read memory that hasn't been asked for yet.
    constexpr size_t kObjectsAhead = 12, kPartsAhead = 8, kComponentsAhead = 4;
    const size_t n = roots.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + kObjectsAhead < n)
            if (SceneObject* ahead = roots[i + kObjectsAhead].get()) __builtin_prefetch(ahead);
        if (i + kPartsAhead < n)
            if (SceneObject* ahead = roots[i + kPartsAhead].get()) detail::Lifecycle::PrefetchForDestroy(ahead, 0);
        if (i + kComponentsAhead < n)
            if (SceneObject* ahead = roots[i + kComponentsAhead].get()) detail::Lifecycle::PrefetchForDestroy(ahead, 1);
        if (SceneObject* root = roots[i].get()) detail::Lifecycle::DestroySceneObject(root);
    }
}

}  // namespace

void SceneManager::Unload(Scene* scene) {
    auto* s = Scenes();
    if (!s || !scene) return;
    // Destruction hooks may make new objects in this scene: they go too (a few rounds at most; what is
    // left then is freed without hooks). The frame loop's lists close up once, at the end.
    {
        detail::Lifecycle::CompactionHold hold;
        for (int pass = 0; pass < 8 && scene->rootCount() > 0; ++pass) {
            // Destroying a root changes roots_, so each pass works on a snapshot. It starts at
            // deadRoots_ because the slots before that are empty.
            std::vector<Ref<SceneObject>> roots;
            roots.reserve(static_cast<size_t>(scene->rootCount()));
            for (size_t i = scene->deadRoots_; i < scene->roots_.size(); ++i)
                roots.emplace_back(scene->roots_[i].get());
            SceneManagerDestroyRoots(roots);
        }
        scene->ClearRoots();
    }
    // Cleared before the listeners run, so that a further unload request or SetActiveScene for
    // this scene is refused from here on.
    scene->loaded_ = false;

    auto it = std::find_if(s->loaded.begin(), s->loaded.end(), [&](auto& p) { return p.get() == scene; });
    // Holds the scene until the function returns: it has left the list, but both listener calls
    // below still receive it.
    std::unique_ptr<Scene> owned;
    if (it != s->loaded.end()) {
        owned = std::move(*it);
        s->loaded.erase(it);
    }
    // The earliest loaded scene takes over. With {Lobby, Overlay} and Lobby active, unloading
    // Lobby activates Overlay; when nothing is left, active becomes null and no active-changed
    // notification follows, since listeners take the new scene by reference.
    Scene* newActive = nullptr;
    if (s->active == scene) {
        s->active = s->loaded.empty() ? nullptr : s->loaded.front().get();
        newActive = s->active;
    }
    s->unloadedListeners.Call(*scene);
    if (newActive) s->activeChangedListeners.Call(scene, *newActive);
}

// Hooks of dying survivors may create objects, and with no scene left these open a new "Untitled"
// one. Scenes and survivors are therefore emptied in turns until no survivor remains, for at most
// 8 rounds.
void SceneManager::UnloadAll() {
    auto* s = Scenes();
    if (!s) return;
    for (int pass = 0; pass < 8; ++pass) {
        while (!s->loaded.empty()) Unload(s->loaded.back().get());
        if (!s->survivors || s->survivors->rootCount() == 0) break;
        std::vector<Ref<SceneObject>> roots;
        for (SceneObject* r : s->survivors->GetRootGameObjects()) roots.emplace_back(r);
        SceneManagerDestroyRoots(roots);
    }
}

void SceneManager::LoadScene(std::string_view nameOrAddress, LoadSceneMode mode) {
    LoadSceneAsync(nameOrAddress, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view nameOrAddress, LoadSceneMode mode) {
    const SceneEntry* entry = SceneRegistry::FindByNameOrAddress(nameOrAddress);
    if (!entry) {
        Log::Error("Scene '" + std::string(nameOrAddress) + "' couldn't be loaded: no scene of that name or address");
        auto op = std::make_shared<AsyncOperation>();
        // Finished before the caller gets it, so an unknown name never enters the queue and
        // callbacks added later run at once.
        op->Finish(nullptr, true);
        return op;
    }
    return LoadSceneAsync(*entry, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const SceneEntry& entry, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    auto* s = Scenes();
    if (!s) {
        op->Finish(nullptr, true);
        return op;
    }
    detail::PendingSceneOp p;
    p.op = op;
    // The queue holds its own copy, so the load uses the entry as it was when asked for.
    p.entry = entry;
    p.mode = mode;
    s->ops.push_back(std::move(p));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    auto op = std::make_shared<AsyncOperation>();
    auto* s = Scenes();
    if (!s || !scene || !scene->loaded_) {
        op->Finish(nullptr, true);
        return op;
    }
    detail::PendingSceneOp p;
    p.unload = true;
    p.op = op;
    p.target = scene;
    s->ops.push_back(std::move(p));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene* SceneManager::LoadSceneImmediate(std::string_view nameOrAddress, LoadSceneMode mode) {
    const SceneEntry* entry = SceneRegistry::FindByNameOrAddress(nameOrAddress);
    if (!entry) {
        Log::Error("Scene '" + std::string(nameOrAddress) + "' couldn't be loaded: no scene of that name or address");
        return nullptr;
    }
    SceneEntry copy = *entry;  // the builder may register scenes
    return Load(copy, mode);
}

Scene* SceneManager::LoadSceneImmediate(const SceneEntry& entry, LoadSceneMode mode) {
    // The given entry may belong to the registry, which the builder can change while Load is still
    // using it.
    SceneEntry copy = entry;
    return Load(copy, mode);
}

void SceneManager::ProcessOperations() {
    auto* s = Scenes();
    if (!s) return;
    // Only what was asked before this step; operations asked by the loads themselves wait a frame.
    size_t budget = s->ops.size();
    while (budget-- > 0 && !s->ops.empty()) {
        detail::PendingSceneOp& front = s->ops.front();
        if (!front.unload) {
            // Progress passes through 0.9 even when activation is allowed; the load then runs in
            // this same step and Finish sets it to 1.
            if (!front.staged) {
                front.staged = true;
                front.op->progress_ = 0.9f;
            }
            if (!front.op->allowSceneActivation_) break;  // later operations wait behind it
            // Taken off the queue before Load, which runs code that may queue more operations. The
            // reference front is dead after the pop, so only p is used from there on.
            detail::PendingSceneOp p = std::move(front);
            s->ops.pop_front();
            Scene* scene = Load(p.entry, p.mode);
            p.op->Finish(scene, scene == nullptr);
            continue;
        }
        detail::PendingSceneOp p = std::move(front);
        s->ops.pop_front();
        // The scene may have gone since the request, for example through a single load queued
        // ahead of this one; the unload then ends as failed.
        Scene* target = p.target.get();
        if (!target || !target->loaded_) {
            p.op->Finish(nullptr, true);
            continue;
        }
        // Judged when the operation's turn comes, not when it was asked for. With two scenes
        // loaded and an unload queued for each, the first succeeds and the second is refused; an
        // additive load queued ahead makes room for one more unload.
        if (s->loaded.size() <= 1) {
            Log::Error("Unloading the last loaded scene '" + target->name() + "' is not supported");
            p.op->Finish(nullptr, true);
            continue;
        }
        Unload(target);
        p.op->Finish(nullptr, false);
    }
}

// ---- notifications ----

int SceneManager::AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> listener) {
    // Without an engine the listener is dropped and the id is 0.
    auto* s = Scenes();
    return s ? s->loadedListeners.Add(std::move(listener)) : 0;
}
void SceneManager::RemoveSceneLoaded(int id) {
    if (auto* s = Scenes()) s->loadedListeners.Remove(id);
}
int SceneManager::AddSceneUnloaded(std::function<void(Scene&)> listener) {
    auto* s = Scenes();
    return s ? s->unloadedListeners.Add(std::move(listener)) : 0;
}
void SceneManager::RemoveSceneUnloaded(int id) {
    if (auto* s = Scenes()) s->unloadedListeners.Remove(id);
}
int SceneManager::AddActiveSceneChanged(std::function<void(Scene*, Scene&)> listener) {
    auto* s = Scenes();
    return s ? s->activeChangedListeners.Add(std::move(listener)) : 0;
}
void SceneManager::RemoveActiveSceneChanged(int id) {
    if (auto* s = Scenes()) s->activeChangedListeners.Remove(id);
}

// ---- dump ----

namespace {
// Writes one line per object, children below it two spaces deeper. A root "Door" with a disabled
// component A and a component B in state "open" gives "  Door [on] A (disabled), B{open}"; an
// empty state gets no braces.
void DumpObject(std::string& out, const SceneObject& o, int depth) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += o.name();
    out += o.activeSelf() ? " [on]" : " [off]";
    out += " ";
    for (int i = 0; i < o.componentCount(); ++i) {
        Component* c = o.componentAt(i);
        if (i > 0) out += ", ";
        out += c->TypeName();
        if (!c->enabled()) out += " (disabled)";
        std::string state = c->DebugState();
        if (!state.empty()) out += "{" + state + "}";
    }
    out += "\n";
    for (int i = 0; i < o.childCount(); ++i) DumpObject(out, *o.child(i), depth + 1);
}

void DumpScene(std::string& out, const Scene& scene, bool active) {
    out += "Scene \"" + scene.name() + "\"" + (active ? " (active)" : "") + "\n";
    for (SceneObject* root : scene.GetRootGameObjects()) DumpObject(out, *root, 1);
}
}  // namespace

std::string SceneManager::DumpTree(bool includeSurvivors) {
    std::string out;
    auto* s = Scenes();
    if (!s) return out;
    for (auto& scene : s->loaded) DumpScene(out, *scene, scene.get() == s->active);
    if (includeSurvivors && s->survivors && s->survivors->rootCount() > 0) DumpScene(out, *s->survivors, false);
    return out;
}

}  // namespace platform
