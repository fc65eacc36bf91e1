/*
 * Builds, links, searches and messages the tree of named nodes that makes up a scene. A node owns
 * its components and children through unique_ptr, while parent_, transform_ and scene_ are plain
 * pointers. Create hangs a new node under a parent or in a scene's root list; Attach and
 * ReplaceTransform put a component in place before telling Lifecycle. Activity is cached per node
 * and pushed down the tree on a change, and the finds and messages read that cached flag.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/EngineState.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/ShownChanges.h"
#include "platform/core/Transform.h"

namespace platform {

namespace detail {
// Set only while a component is being constructed. Users save the old value and put it back, so a
// component that adds another during its own construction still finds its own owner afterwards.
SceneObject*& ConstructingOwner() {
    static SceneObject* owner = nullptr;
    return owner;
}
}  // namespace detail

SceneObject::SceneObject(std::string name) : Object(std::move(name)) {
    SceneObject*& owner = detail::ConstructingOwner();
    SceneObject* previous = owner;
    owner = this;
    auto t = std::make_unique<Transform>();
    owner = previous;
    // The plain transform has no hooks of its own: it is awake from the start and never called.
    t->awake_ = true;
    t->started_ = true;
    t->noUpdate_ = t->noLateUpdate_ = t->noFixedUpdate_ = true;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

SceneObject::~SceneObject() {
    detail::NoteShownChange();
    // Children first, then the components, while this object is still whole.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    detail::NoteShownChange();
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject* o = owned.get();
    if (parent) {
        SceneObject* p = parent->sceneObject();
        o->parent_ = p;
        // A new object's own flag is true, so its state in the hierarchy is simply the parent's.
        o->activeInHierarchy_ = p->activeInHierarchy_;
        p->children_.push_back(std::move(owned));
        for (auto& c : p->components_) c->OnTransformChildrenChanged();
    } else {
        Scene* scene = SceneManager::sceneForNewObjects();
        if (!scene) {
            Log::Error("SceneObject::Create needs a running engine");
            // The object is still held by owned, so this return destroys it.
            return nullptr;
        }
        o->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    return o;
}

SceneObject* SceneObject::CreateChild(std::string name) {
    return Create(std::move(name), transform_);
}

void SceneObject::DestroyObject() {
    detail::Lifecycle::DestroySceneObject(this);
}

// ---- components ----

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    detail::NoteShownChange();
    Component* c = component.get();
    c->sceneObject_ = this;
    components_.push_back(std::move(component));
    detail::Lifecycle::Attached(c);
    return c;
}

// The static_cast needs a Transform, which AddComponent checks at compile time. Parent and
// children belong to the scene object, so only the local pose is copied.
Component* SceneObject::ReplaceTransform(std::unique_ptr<Component> replacement) {
    detail::NoteShownChange();
    auto* t = static_cast<Transform*>(replacement.get());
    t->sceneObject_ = this;
    t->localPosition_ = transform_->localPosition_;
    t->localRotation_ = transform_->localRotation_;
    t->localScale_ = transform_->localScale_;
    std::unique_ptr<Component> old = std::move(components_.front());
    components_.front() = std::move(replacement);
    transform_ = t;
    // transform_ already points to the new one, so it does not dangle while the old one is
    // destroyed.
    old.reset();
    detail::Lifecycle::Attached(t);
    return t;
}

// ---- activity ----

void SceneObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    detail::NoteShownChange();
    RecomputeActivity();
}

// The flags of the whole branch are updated before Lifecycle hears of any change, so it sees them
// in their new state.
void SceneObject::RecomputeActivity() {
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    std::vector<SceneObject*> changed;
    CollectActivityChanges(parentActive, changed);
    if (!changed.empty()) detail::Lifecycle::ActivityChanged(changed);
}

// Stops at a node whose result is unchanged, since its descendants depend on the nodes above only
// through that result. When a parent goes inactive, a child already switched off stays false and
// its branch is skipped.
void SceneObject::CollectActivityChanges(bool parentActive, std::vector<SceneObject*>& changed) {
    bool now = activeSelf_ && parentActive && !dying_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    changed.push_back(this);
    for (auto& c : children_) c->CollectActivityChanges(now, changed);
}

// ---- place ----

Scene* SceneObject::scene() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

SceneObject* SceneObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

std::string SceneObject::path() const {
    std::string p = name();
    for (const SceneObject* o = parent_; o; o = o->parent_) p = o->name() + "/" + p;
    return p;
}

// With firstOnly, out must come in empty, because anything in it ends the walk after the first
// child.
void SceneObject::CollectInChildren(std::vector<Component*>& out, bool includeInactive, bool firstOnly,
                                    bool (*match)(Component*)) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_) {
        if (c->destroyed_ || !match(c.get())) continue;
        out.push_back(c.get());
        if (firstOnly) return;
    }
    for (auto& ch : children_) {
        ch->CollectInChildren(out, includeInactive, firstOnly, match);
        if (firstOnly && !out.empty()) return;
    }
}

// ---- finds ----

namespace detail {

// Visits an object before its children and the survivors scene last; a false from visit ends the
// whole walk.
void ForEachLoadedObject(bool includeInactive, const std::function<bool(SceneObject&)>& visit) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    auto& scenes = engine->state().scenes;
    std::vector<Scene*> order;
    for (auto& s : scenes.loaded) order.push_back(s.get());
    if (scenes.survivors) order.push_back(scenes.survivors.get());
    std::function<bool(SceneObject&)> walk = [&](SceneObject& o) {
        // Returning true skips this branch but lets the walk go on with its siblings.
        if (!includeInactive && !o.activeInHierarchy()) return true;
        if (!visit(o)) return false;
        for (int i = 0; i < o.childCount(); ++i)
            if (!walk(*o.child(i))) return false;
        return true;
    };
    for (Scene* s : order)
        for (SceneObject* root : s->GetRootGameObjects())
            if (!walk(*root)) return;
}

// Records child indices from the component's object up to originalRoot, then replays them
// backwards from clone. For a component on child 2 of the root's child 0, steps holds 2, 0 and the
// descent takes 0, then 2. Both trees must have the same child and component order.
Component* MatchingComponent(const SceneObject& originalRoot, const Component& original, SceneObject& clone) {
    std::vector<int> steps;
    const SceneObject* o = original.sceneObject();
    while (o && o != &originalRoot) {
        steps.push_back(o->transform()->GetSiblingIndex());
        o = o->parent();
    }
    // The climb ran past the top: original does not lie under originalRoot.
    if (!o) return nullptr;
    SceneObject* at = &clone;
    for (auto it = steps.rbegin(); it != steps.rend() && at; ++it) at = at->child(*it);
    if (!at) return nullptr;
    const SceneObject* owner = original.sceneObject();
    for (int i = 0; i < owner->componentCount(); ++i) {
        if (owner->componentAt(i) == &original) return i < at->componentCount() ? at->componentAt(i) : nullptr;
    }
    return nullptr;
}

}  // namespace detail

namespace {
// Empty parts are dropped: "/Canvas//Panel" gives Canvas and Panel. The parts are views into path
// and stay valid only as long as its text.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Backtracks: when two siblings share a name and the first lacks the rest of the path, the second
// is tried.
SceneObject* Follow(SceneObject* from, const std::vector<std::string_view>& parts, size_t index, bool activeOnly) {
    if (index == parts.size()) return from;
    for (int i = 0; i < from->childCount(); ++i) {
        SceneObject* c = from->child(i);
        if (c->name() != parts[index] || (activeOnly && !c->activeInHierarchy())) continue;
        if (SceneObject* r = Follow(c, parts, index + 1, activeOnly)) return r;
    }
    return nullptr;
}
}  // namespace

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    bool absolute = !nameOrPath.empty() && nameOrPath.front() == '/';
    auto parts = SplitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    SceneObject* found = nullptr;
    detail::ForEachLoadedObject(false, [&](SceneObject& o) {
        // A leading slash rejects objects that are not roots; without one, the first part may
        // match at any depth.
        if (absolute && o.parent()) return true;
        if (o.name() != parts.front()) return true;
        found = Follow(&o, parts, 1, true);
        // When the first part matches but the rest does not, found is null and the search goes on.
        return found == nullptr;
    });
    return found;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    SceneObject* found = nullptr;
    detail::ForEachLoadedObject(false, [&](SceneObject& o) {
        if (o.CompareTag(tag)) found = &o;
        return found == nullptr;
    });
    return found;
}

// ---- messages ----

bool SceneObject::Deliver(std::string_view name, const MessageArg& arg) {
    if (!activeInHierarchy_) return false;
    // Receivers are gathered before any handler runs, so handlers may change components_; a
    // component added meanwhile does not get this message.
    std::vector<Ref<Component>> receivers;
    for (auto& c : components_)
        if (!c->destroyed_ && c->HandlesMessage(name)) receivers.emplace_back(c.get());
    bool handled = false;
    for (auto& r : receivers)
        if (r && r->ReceiveMessage(name, arg)) handled = true;
    return handled;
}

void SceneObject::SendMessage(std::string_view name, const MessageArg& arg, bool requireReceiver) {
    // Deliver also returns false on an inactive object, so that case is logged too.
    if (!Deliver(name, arg) && requireReceiver)
        Log::Error("SendMessage " + std::string(name) + " has no receiver on " + path());
}

void SceneObject::BroadcastMessage(std::string_view name, const MessageArg& arg, bool requireReceiver) {
    // Targets are fixed before the first delivery, so handlers may rearrange the tree. Deliver
    // checks activity again and refuses a target switched off meanwhile.
    std::vector<Ref<SceneObject>> targets;
    std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
        if (!o.activeInHierarchy_) return;
        targets.emplace_back(&o);
        for (auto& ch : o.children_) collect(*ch);
    };
    collect(*this);
    bool handled = false;
    for (auto& t : targets)
        if (t && t->Deliver(name, arg)) handled = true;
    if (!handled && requireReceiver)
        Log::Error("BroadcastMessage " + std::string(name) + " has no receiver on " + path());
}

// Inactive ancestors are collected too, but Deliver refuses them. An inactive sender can still
// reach an active ancestor.
void SceneObject::SendMessageUpwards(std::string_view name, const MessageArg& arg, bool requireReceiver) {
    std::vector<Ref<SceneObject>> targets;
    for (SceneObject* o = this; o; o = o->parent_) targets.emplace_back(o);
    bool handled = false;
    for (auto& t : targets)
        if (t && t->Deliver(name, arg)) handled = true;
    if (!handled && requireReceiver)
        Log::Error("SendMessageUpwards " + std::string(name) + " has no receiver on " + path());
}

}  // namespace platform
