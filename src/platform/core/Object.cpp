/*
 * Gives objects their identity and carries out their destruction, their move to the survivors'
 * scene and their cloning. An object shares a counted anchor with its handles, and releasing it is
 * what turns them false. Destroy normally only queues work in the engine's state, so the object
 * stays usable for the rest of the frame. Clones are not memory copies: the prefab's builder runs
 * again between BeginBuild and EndBuild.
 */
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineState.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {
int32_t NextInstanceId() {
    static int32_t next = 0;
    return ++next;
}
}  // namespace

// The anchor starts with one reference, the object's own, so it cannot be freed while the object
// still holds it, even with no handles around.
Object::Object(std::string name)
    : anchor_(new detail::Anchor{{}, this, 1}), name_(std::move(name)), id_(NextInstanceId()) {}

Object::~Object() {
    ReleaseAnchor();
}

void Object::ReleaseAnchor() {
    if (!anchor_) return;
    // Cleared before the count drops, so handles that outlive the object read null. The last of
    // them frees the anchor. The null check above makes a second call harmless, as when the
    // destructor follows an earlier destruction.
    anchor_->target = nullptr;
    if (--anchor_->refs == 0) delete anchor_;
    anchor_ = nullptr;
}

void Object::DestroyObject() {
    ReleaseAnchor();
}

void Object::Destroy(Object* obj, float delaySeconds) {
    if (!obj || !obj->anchor_) return;
    Engine* engine = Engine::Current();
    // Without an engine there is no end of frame to wait for, so the object goes at once and the
    // delay is ignored.
    if (!engine) {
        detail::Lifecycle::DestroyNow(obj);
        return;
    }
    auto& st = engine->state();
    if (delaySeconds > 0) {
        // The entry holds a Ref, so an object that dies before its time leaves an empty handle and
        // not a dangling pointer. This path leaves destroyRequested_ unset.
        st.delayedDestroy.push_back({st.time.time + delaySeconds, ++st.destroySeq, Ref<Object>(obj)});
        // The reversed comparison puts the earliest time on top, and equal times leave in the
        // order of the requests: entries at 5, 3 and 5 come out as second, first, third. Code that
        // pops from this heap must use the same ordering.
        std::push_heap(st.delayedDestroy.begin(), st.delayedDestroy.end(),
                       [](const auto& a, const auto& b) { return a.at > b.at || (a.at == b.at && a.seq > b.seq); });
        return;
    }
    // Several requests in one frame queue the object only once.
    if (obj->destroyRequested_) return;
    obj->destroyRequested_ = true;
    st.destroyQueue.emplace_back(obj);
}

void Object::DestroyImmediate(Object* obj) {
    if (obj && obj->anchor_) detail::Lifecycle::DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    SceneObject* o = dynamic_cast<SceneObject*>(obj);
    if (!o) {
        if (auto* c = dynamic_cast<Component*>(obj)) o = c->sceneObject();
    }
    if (!o) return;
    if (o->parent_) {
        Log::Warning("DontDestroyOnLoad only works for root objects or components on root objects (" + o->name() + ")");
        return;
    }
    Engine* engine = Engine::Current();
    if (!engine) return;
    auto& scenes = engine->state().scenes;
    Scene* from = o->scene_;
    Scene* to = scenes.survivors.get();
    if (!from || !to || from == to) return;
    // Ownership passes through this pointer from the old scene's roots to the new one's.
    std::unique_ptr<SceneObject> owned = from->TakeRoot(o);
    if (!owned) return;
    o->scene_ = to;
    to->roots_.push_back(std::move(owned));
}

// ---- clones ----

namespace {
// Makes the root, runs the builder with creation hooks held back, lets `finish` set the root's pose and
// flags, then runs the creation hooks.
SceneObject* BuildInstance(const Prefab& prefab, std::shared_ptr<const Prefab> origin, std::string name,
                           Transform* parent, const std::function<void(SceneObject&)>& finish) {
    // Holds creation hooks back until EndBuild, so Awake sees what the builder and finish have
    // set.
    detail::Lifecycle::BeginBuild();
    SceneObject* root = SceneObject::Create(std::move(name), parent);
    root->setPrefab(std::move(origin));
    try {
        if (prefab.builder()) prefab.builder()(*root);
    } catch (const std::exception& e) {
        // A failing builder is logged and not passed on, so EndBuild is still reached; the caller
        // gets the root with whatever was built so far.
        Log::Error("prefab '" + prefab.name() + "' failed to build: " + e.what());
    } catch (...) {
        Log::Error("prefab '" + prefab.name() + "' failed to build");
    }
    if (finish) finish(*root);
    detail::Lifecycle::EndBuild();
    return root;
}
}  // namespace

SceneObject* Object::Instantiate(const Prefab& prefab, Transform* parent) {
    // The lock gives null for a prefab that no shared_ptr owns. The instance is still built, but
    // cannot itself be cloned later, as it records no prefab.
    return BuildInstance(prefab, prefab.weak_from_this().lock(), prefab.name() + "(Clone)", parent, {});
}

SceneObject* Object::Instantiate(const Prefab& prefab, Transform* parent, const Vector3& position,
                                 const Quaternion& rotation) {
    return BuildInstance(prefab, prefab.weak_from_this().lock(), prefab.name() + "(Clone)", parent,
                         [&](SceneObject& root) {
                             // Set after the builder has run, so this pose wins over one the
                             // builder chose.
                             root.transform()->setPosition(position);
                             root.transform()->setRotation(rotation);
                         });
}

SceneObject* Object::Instantiate(const SceneObject* original, Transform* parent) {
    if (!original) return nullptr;
    if (!original->prefab()) {
        Log::Error("cannot clone '" + original->name() + "': no prefab built it");
        return nullptr;
    }
    // Only the name, local pose and active flag are taken from the original; other changes made to
    // it since it was built are not carried over. Cloning a clone adds the suffix again, as in
    // "X(Clone)(Clone)".
    return BuildInstance(*original->prefab(), original->prefab(), original->name() + "(Clone)", parent,
                         [&](SceneObject& root) {
                             Transform* from = original->transform();
                             Transform* to = root.transform();
                             to->setLocalPosition(from->localPosition());
                             to->setLocalRotation(from->localRotation());
                             to->setLocalScale(from->localScale());
                             root.SetActive(original->activeSelf());
                         });
}

}  // namespace platform
