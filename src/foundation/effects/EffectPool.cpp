/*
 * Finds effect templates by the name of their scene object and spawns them through PrefabPool.
 * Start collects the effects of the pool components and appends them behind the entries already
 * listed, an order that matters because Find returns the first match. A pool without a template
 * stops the registration as a whole and is reported. The taking methods share one lookup, so an
 * unknown name gives null from each of them.
 */
#include "foundation/effects/EffectPool.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/PrefabPool.h"
#include "lobby/CallerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

// ---- taking ----

Effect* EffectPool::GetEffect(const std::string& name, const Vector3& position, const Quaternion& rotation,
                              Transform* parent) {
    Effect* entry = Find(name);
    if (!entry) {
        Debug::LogErrorFormat("EffectPool: no effect {0} in the pool", name);
        return nullptr;
    }
    return PrefabPool::Spawn(entry, position, rotation, parent);
}

Effect* EffectPool::GetEffect(const std::string& name, const Transform* transform, Transform* parent) {
    // Spawned with a default pose that is overwritten below through the world setters; with a null
    // `transform` the clone keeps the pose it was spawned with.
    Effect* effect = GetEffect(name, Vector3{}, Quaternion{}, parent);
    if (effect && transform) {
        effect->transform()->setPosition(transform->position());
        effect->transform()->setRotation(transform->rotation());
    }
    return effect;
}

Effect* EffectPool::GetEffect3D(const std::string& name, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    Effect* effect = GetEffect(name, Vector3{}, Quaternion{}, parent);
    if (effect) {
        effect->transform()->setPosition(position);
        effect->transform()->setRotation(rotation);
    }
    return effect;
}

// ---- entries and playing ----

void EffectPool::AddEffectObjects(const std::vector<Effect*>& effects) {
    for (Effect* e : effects) _SourceEffects.emplace_back(e);
}

void EffectPool::PlayEffect(Effect* effect, float DelaySecond, int32_t Zorder) {
    // Accepts the null that GetEffect returns for an unknown name, so the two calls can be
    // chained.
    if (!effect) return;
    // Delay and number are set before Play, so whatever Play triggers reads the new values and not
    // those of the previous taker.
    effect->setDelaySecend(DelaySecond);
    effect->setZorder(Zorder);
    effect->Play();
}

Effect* EffectPool::Find(const std::string& name) const {
    for (const platform::Ref<Effect>& e : _SourceEffects) {
        // Empty references are skipped, so a template that is gone does not break the search for
        // later ones.
        if (e && e->sceneObject()->name() == name) return e.get();
    }
    return nullptr;
}

// ---- registration ----

bool EffectPool::CollectEffects(const std::vector<PrefabPool*>& pools, std::vector<Effect*>& effects) {
    // Templates are all checked before the first push: if the third of three pools has none,
    // `effects` does not end up holding the first two.
    for (PrefabPool* p : pools) {
        if (!p->Prefab) return false;
    }
    for (PrefabPool* p : pools) {
        if (Effect* effect = p->Prefab->GetComponent<Effect>()) effects.push_back(effect);
    }
    return true;
}

void EffectPool::ReportRegistrationFailure(const std::string& prefix, const std::string& description,
                                           const std::vector<PrefabPool*>& pools) {
    Debug::LogError(prefix + description);
    for (PrefabPool* p : pools) {
        Debug::LogError("obj.name != null : " + p->name());
        // A pool whose group stops after its name line is the one without a template.
        if (!p->Prefab) continue;
        Debug::LogError("obj.Prefab != null : " + p->Prefab->name());
        if (Effect* effect = p->Prefab->GetComponent<Effect>()) {
            Debug::LogError("effect.name != null : " + effect->name());
        }
    }
    // The instance is touched only if it already exists; otherwise the log lines are the whole
    // report.
    if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis("/");
}

void EffectPool::Start() {
    std::vector<PrefabPool*> pools = GetComponentsInChildren<PrefabPool>();
    std::vector<Effect*> effects;
    if (!CollectEffects(pools, effects)) {
        ReportRegistrationFailure("EffectPool OnStart Error : ", "a pool component has no template", pools);
        return;
    }
    AddEffectObjects(effects);
}
