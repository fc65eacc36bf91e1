/*
 * Launches pooled effects that show a value, singly or as a timed burst. The single players take
 * an effect from EffectPool, check its class, set it up and start it last, so that its listeners
 * and target are in place before it runs. The group player runs a coroutine that raises scene
 * events between waits, and clears _EffectRoot at the end. Listeners put on an effect hold a Ref
 * to the player and test it first, because the effect belongs to the pool and may outlive the
 * player.
 */
#include "slot/present/effects/DynamicEffectPlayer.h"

#include <algorithm>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/DynamicEffect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/effects/ScoreEffect.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

DynamicEffect* DynamicEffectPlayer::GetEffect(const std::string& name, platform::Transform* trans, bool attachChild) {
    if (!EffectPool::IsExist() || !trans) return nullptr;
    Effect* effect = attachChild ? EffectPool::Instance()->GetEffect(name, trans, trans)
                                 : EffectPool::Instance()->GetEffect(name, trans, nullptr);
    if (effect && attachChild) effect->transform()->setLocalPosition({});
    // The cast gives null for a missing effect and for one of another class alike, so callers have
    // a single case to handle.
    return dynamic_cast<DynamicEffect*>(effect);
}

void DynamicEffectPlayer::Play(double value) {
    DynamicEffect* effect = GetEffect(_EffectName, _Transform.get(), _AttachChild);
    if (!effect) {
        Debug::LogError("DynamicEffectPlayer: no flying value effect " + _EffectName);
        return;
    }
    if (auto* animator = effect->GetComponent<platform::Animator>()) animator->SetFloat("Boost", _Speed);
    _Play.Invoke(value);
    platform::Ref<DynamicEffectPlayer> self = this;
    if (_OnEffectStop.GetPersistentEventCount() > 0)
        effect->OnStopEffect().AddListener([self](Effect* stopped) {
            if (!self) return;
            self->_EffectsList.clear();
            self->_OnEffectStop.Invoke(dynamic_cast<DynamicEffect*>(stopped));
        });
    if (_OnEffectDespawn.GetPersistentEventCount() > 0)
        effect->OnDoubleDespawn().AddListener([self](double v) {
            if (self) self->_OnEffectDespawn.Invoke(v);
        });
    effect->Play(value);
    _EffectsList.emplace_back(effect);
}

// Moving effects are not put in _EffectsList, so DespawnAllEffect does not reach them. Their
// amounts come back through OnDouble and OnFloat, where Play listens to OnDoubleDespawn.
void DynamicEffectPlayer::PlayMoveEffect(platform::Transform* trans, double value) {
    DynamicEffect* effect = GetEffect(_EffectName, trans, _AttachChild);
    if (!effect) {
        Debug::LogError("DynamicEffectPlayer: no flying value effect " + _EffectName);
        return;
    }
    effect->setSpendTime(_SpeedTime);
    effect->SetEndPosition(_EndTransform.get());
    platform::Ref<DynamicEffectPlayer> self = this;
    if (_OnEffectStop.GetPersistentEventCount() > 0)
        effect->OnStopEffect().AddListener([self](Effect* stopped) {
            if (self) self->_OnEffectStop.Invoke(dynamic_cast<DynamicEffect*>(stopped));
        });
    if (_OnEffectDespawn.GetPersistentEventCount() > 0)
        effect->OnDouble().AddListener([self](double v) {
            if (self) self->_OnEffectDespawn.Invoke(v);
        });
    if (_OnFloatEffectDespawn.GetPersistentEventCount() > 0)
        effect->OnFloat().AddListener([self](float v) {
            if (self) self->_OnFloatEffectDespawn.Invoke(v);
        });
    effect->PlayMove(value);
}

void DynamicEffectPlayer::DespawnAllEffect() {
    // a stop listener may empty the list: it is read afresh after each end
    for (size_t i = 0; i < _EffectsList.size();) {
        // A copy, not a reference into the vector: End may run the listener that clears
        // _EffectsList, and a reference would then dangle.
        platform::Ref<DynamicEffect> effect = _EffectsList[i];
        const size_t before = _EffectsList.size();
        if (effect && effect->Status() == EffectStatus::Play) effect->End();
        // The index moves on only if the list kept its length; after a removal, slot i holds
        // another entry or lies past the end.
        if (_EffectsList.size() == before) ++i;
    }
}

// Searches the scene below _Transform instead of reading _EffectsList, so it also ends effects
// that something else put there, but not those launched without a parent.
void DynamicEffectPlayer::clearEffect() {
    if (!_Transform) return;
    for (auto* effect : _Transform->sceneObject()->GetComponentsInChildren<AnimationEffect>(false))
        if (effect->Status() == EffectStatus::Play) effect->End();
}

// ---- the staged group ----

void DynamicEffectGroupPlayer::PlayEffectGroup(platform::Transform* trans, float endValue) {
    PlayGroup(trans, endValue, false);
}

void DynamicEffectGroupPlayer::PlayEffectGroup(platform::Transform* trans, double endValue) {
    PlayGroup(trans, endValue, true);
}

void DynamicEffectGroupPlayer::PlayGroup(platform::Transform* trans, double endValue, bool asDouble) {
    if (_EffectGroup.empty()) {
        Debug::LogError("DynamicEffectGroupPlayer: no group to play");
        return;
    }
    // The empty table is turned away above because clamp needs a lower bound no greater than the
    // upper. With three entries, 7 becomes 2 and -1 becomes 0.
    _EffectType = std::clamp(_EffectType, 0, static_cast<int32_t>(_EffectGroup.size()) - 1);
    StartCoroutine(Group(_EffectGroup[static_cast<size_t>(_EffectType)], trans, endValue, asDouble));
}

double DynamicEffectGroupPlayer::LoopValue(int32_t i, int32_t loopCount, double endValue) {
    // 50 / i is an integer division, so i must start at 1 and the third step of 1000 is 984, not
    // 983.33. The last step takes endValue itself, which makes the final amount exact.
    return i < loopCount ? endValue - static_cast<double>(50 / i) : endValue;
}

// The entry is taken by value because the coroutine outlives the call: a later change to
// _EffectGroup does not touch a burst under way. A float step that is skipped still takes its
// wait, so the timing stays the same.
platform::Routine DynamicEffectGroupPlayer::Group(EffectGroupType e, platform::Ref<platform::Transform> trans,
                                                  double endValue, bool asDouble) {
    _Start.Invoke(e.loopEffectName);
    SpawnObject(e.startEffectName);
    co_await platform::WaitForSeconds{e.startToLoopDuration};
    for (int32_t i = 1;; ++i) {
        const double value = LoopValue(i, e.loopCount, endValue);
        if (asDouble) {
            _DoubleLoopPlay.Invoke(trans.get(), value);
        } else if (const std::optional<float> shown = AnswerValue::Float(value)) {
            // an amount no float holds (1e300) plays no float step
            _floatLoopPlay.Invoke(trans.get(), *shown);
        }
        // Tested after the event, so a loopCount of 0 or 1 still raises one event, with endValue,
        // and no loop wait follows the last one.
        if (i >= e.loopCount) break;
        co_await platform::WaitForSeconds{e.loopToLoopDuration};
    }
    co_await platform::WaitForSeconds{e.loopToStopDuration};
    DespawnObjects();
    _Stop.Invoke();
}

void DynamicEffectGroupPlayer::SpawnObject(const std::string& name) {
    if (name.empty()) return;  // a group without a start object
    if (!GameObjectPool::IsExist()) {
        Debug::LogError("DynamicEffectGroupPlayer: no object pool for " + name);
        return;
    }
    if (platform::SceneObject* o =
            GameObjectPool::Instance()->GetGameObject(name, _EffectRoot.get(), _EffectRoot.get()))
        o->SetActive(true);
}

void DynamicEffectGroupPlayer::DespawnObjects() {
    if (!_EffectRoot) return;
    // The children are gathered first because despawning can take them out from under the root,
    // which would shift the indexes during the walk.
    std::vector<platform::Ref<platform::SceneObject>> children;
    for (int32_t i = 0; i < _EffectRoot->childCount(); ++i)
        children.emplace_back(_EffectRoot->GetChild(i)->sceneObject());
    for (const auto& child : children)
        if (child) PrefabPool::Despawn(child.get(), 0);
}

void ScoreEffectPlayer::Play(float score) {
    if (!EffectPool::IsExist()) return;
    Effect* effect = EffectPool::Instance()->GetEffect(_EffectName, transform(), transform());
    auto* scoreEffect = dynamic_cast<ScoreEffect*>(effect);
    if (!scoreEffect) {
        Debug::LogError("ScoreEffectPlayer: no score effect " + _EffectName);
        return;
    }
    // Moved to the player's origin before the change of parent; the same reset afterwards would
    // place the text on the target at once.
    scoreEffect->transform()->setLocalPosition({});
    if (_Target) scoreEffect->transform()->SetParent(_Target.get(), true);
    scoreEffect->Play(static_cast<double>(score));
}
