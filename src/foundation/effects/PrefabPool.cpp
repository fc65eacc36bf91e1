#include "foundation/effects/PrefabPool.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using platform::Quaternion;
using platform::Ref;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace {

// The live pool components of the running engine, and which pool gave out each clone.
struct PoolRegistry {
    std::vector<Ref<PrefabPool>> pools;
    std::unordered_map<int32_t, Ref<PrefabPool>> owners;  // by the clone's instance id
};

PoolRegistry* Registry() {
    platform::Engine* engine = platform::Engine::Current();
    return engine ? &engine->Extension<PoolRegistry>() : nullptr;
}

bool Holds(const std::vector<Ref<SceneObject>>& list, const SceneObject* obj) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<SceneObject>& r) { return r.get() == obj; });
}

void Erase(std::vector<Ref<SceneObject>>& list, const SceneObject* obj) {
    std::erase_if(list, [&](const Ref<SceneObject>& r) { return !r || r.get() == obj; });
}

}  // namespace

PrefabPool::PrefabPool() {
    if (PoolRegistry* r = Registry()) r->pools.emplace_back(this);
}

PrefabPool::~PrefabPool() {
    if (PoolRegistry* r = Registry()) {
        std::erase_if(r->pools, [&](const Ref<PrefabPool>& p) { return !p || p.get() == this; });
    }
}

// ---- taking and handing back ----

SceneObject* PrefabPool::Spawn(const SceneObject* templateObject, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    if (!templateObject) {
        platform::Log::Error("PrefabPool: no template to take a clone of");
        return nullptr;
    }
    PrefabPool* pool = PoolFor(templateObject);
    if (!pool) pool = PoolOfItsOwn(templateObject);
    return pool->Take(position, rotation, parent);
}

PrefabPool* PrefabPool::PoolOfItsOwn(const SceneObject* templateObject) {
    // A template that scene data lists directly, without a pool component, is still a template: it gets
    // a pool of its own (an object named after it, in the active scene), which keeps its clones from now on.
    SceneObject* holder = SceneObject::Create(templateObject->name() + " Pool");
    PrefabPool* pool = holder->AddComponent<PrefabPool>();
    // The pool only reads the template; the reference type is the one the editor data uses.
    pool->Prefab = const_cast<SceneObject*>(templateObject);
    return pool;
}

void PrefabPool::DespawnChildren(SceneObject* parent) {
    if (!parent) return;
    std::vector<SceneObject*> children;
    for (int i = 0; i < parent->transform()->childCount(); ++i)
        children.push_back(parent->transform()->GetChild(i)->sceneObject());
    for (SceneObject* child : children)
        if (child->activeSelf()) Despawn(child, 0);
}

void PrefabPool::Despawn(SceneObject* clone, float delaySeconds) {
    if (!clone) return;
    PrefabPool* pool = PoolOf(clone);
    if (!pool) {
        platform::Log::Error("PrefabPool: " + clone->name() + " was not taken from a pool");
        clone->SetActive(false);
        return;
    }
    if (!Holds(pool->spawned_, clone)) return;  // handed back already
    if (delaySeconds > 0) {
        pool->Later(clone, platform::Time::time() + delaySeconds);
    } else {
        pool->HandBack(clone);
    }
}

PrefabPool* PrefabPool::PoolOf(const SceneObject* clone) {
    PoolRegistry* r = Registry();
    if (!r || !clone) return nullptr;
    auto it = r->owners.find(clone->GetInstanceID());
    return it == r->owners.end() ? nullptr : it->second.get();
}

PrefabPool* PrefabPool::PoolFor(const SceneObject* templateObject) {
    PoolRegistry* r = Registry();
    if (!r || !templateObject) return nullptr;
    for (const Ref<PrefabPool>& p : r->pools) {
        if (p && !p->destroyRequested() && p->Prefab.get() == templateObject) return p.get();
    }
    return nullptr;
}

int PrefabPool::spawnedCount() const {
    return static_cast<int>(std::count_if(spawned_.begin(), spawned_.end(), [](const auto& r) { return bool(r); }));
}

int PrefabPool::despawnedCount() const {
    return static_cast<int>(std::count_if(despawned_.begin(), despawned_.end(), [](const auto& r) { return bool(r); }));
}

// ---- life cycle ----

void PrefabPool::Awake() {
    for (int i = 0; i < Preload && Prefab; ++i) {
        SceneObject* clone = Build(transform(), Prefab->transform()->position(), Prefab->transform()->rotation());
        if (!clone) break;
        clone->SetActive(false);
        despawned_.emplace_back(clone);
    }
}

void PrefabPool::Update() {
    if (pending_.empty()) return;
    double now = platform::Time::time();
    // Hand-backs may take or return other clones of this pool, so the due ones are taken out first.
    std::vector<Ref<SceneObject>> due;
    std::erase_if(pending_, [&](const Pending& p) {
        if (!p.clone) return true;
        if (p.at > now) return false;
        due.push_back(p.clone);
        return true;
    });
    for (const Ref<SceneObject>& clone : due) {
        if (clone) HandBack(clone.get());
    }
}

// ---- inside ----

SceneObject* PrefabPool::Take(const Vector3& position, const Quaternion& rotation, Transform* parent) {
    Prune();
    SceneObject* clone = nullptr;
    if (!despawned_.empty()) {
        clone = despawned_.back().get();
        despawned_.pop_back();
        clone->transform()->SetParent(parent, false);
        clone->transform()->setPosition(position);
        clone->transform()->setRotation(rotation);
    } else {
        if (Capacity > 0 && static_cast<int>(spawned_.size()) >= Capacity) {
            platform::Log::Error("PrefabPool: the pool of " + (Prefab ? Prefab->name() : std::string("?")) +
                                 " is full");
            return nullptr;
        }
        clone = Build(parent, position, rotation);
        if (!clone) return nullptr;
    }
    spawned_.emplace_back(clone);
    clone->SetActive(true);
    Notify(clone, "OnSpawn");
    return clone;
}

SceneObject* PrefabPool::Build(Transform* parent, const Vector3& position, const Quaternion& rotation) {
    if (!Prefab) {
        platform::Log::Error("PrefabPool: " + name() + " has no template");
        return nullptr;
    }
    SceneObject* clone = platform::Object::Instantiate(Prefab.get(), parent, position, rotation);
    if (!clone) return nullptr;
    if (PoolRegistry* r = Registry()) r->owners[clone->GetInstanceID()] = this;
    return clone;
}

void PrefabPool::HandBack(SceneObject* clone) {
    if (!Holds(spawned_, clone)) return;
    std::erase_if(pending_, [&](const Pending& p) { return !p.clone || p.clone.get() == clone; });
    Erase(spawned_, clone);
    // The message goes out while the clone is still active, so that its components receive it.
    Notify(clone, "OnDespawn");
    clone->SetActive(false);
    clone->transform()->SetParent(transform(), false);
    despawned_.emplace_back(clone);
}

void PrefabPool::Later(SceneObject* clone, double at) {
    for (Pending& p : pending_) {
        if (p.clone.get() == clone) {
            p.at = std::min(p.at, at);  // the earlier of two hand-backs wins
            return;
        }
    }
    pending_.push_back({clone, at});
}

void PrefabPool::Notify(SceneObject* clone, const char* message) const {
    switch (Notification) {
        case PoolNotification::None:
            break;
        case PoolNotification::SendMessage:
            clone->SendMessage(message, {}, false);
            break;
        case PoolNotification::BroadcastMessage:
            clone->BroadcastMessage(message, {}, false);
            break;
    }
}

void PrefabPool::Prune() {
    std::erase_if(spawned_, [](const Ref<SceneObject>& r) { return !r || r->destroyRequested(); });
    std::erase_if(despawned_, [](const Ref<SceneObject>& r) { return !r || r->destroyRequested(); });
}
