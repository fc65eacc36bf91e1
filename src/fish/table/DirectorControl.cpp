/*
 * Runs one path from binding to clean-up. SetBindData fills two maps, the tracks by name and the
 * fish by id, and starts the player; the player's stopped event then leads, after an optional
 * wait, to Complete, which raises _OnComplete and, with _isEndDestroy set, gives everything back
 * through ReturnToPool. Start time and speed are kept in _time and _speed, so both can be set
 * before a timeline is there.
 */
#include "fish/table/DirectorControl.h"

#include "fish/net/FishMachineProxy.h"
#include "fish/table/FishControl.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

void DirectorControl::Awake() {
    if (!_director) _director = platform::Ref<platform::PlayableDirector>(GetComponent<platform::PlayableDirector>());
}

void DirectorControl::Start() {
    // Directors placed in templates (a fish's own leave and death timelines) finish without a binding.
    if (!_isEndDestroy) HookStopped();
}

void DirectorControl::InitSecSet(double time) {
    _time = time;
    if (_director) _director->setTime(time);
}

void DirectorControl::Play() {
    if (!_director) return;
    _director->Play();
    _director->setSpeed(_speed);
}

// During the wait after the timeline's end the change is dropped altogether: _speed keeps its old
// value too.
void DirectorControl::DirectSpeedModify(double speed) {
    if (waiting_) return;
    _speed = speed;
    if (_director) _director->setSpeed(speed);
}

void DirectorControl::SetSpeedSign(int32_t value) {
    _speedSign = value;
    for (auto& [id, fish] : bindingFishDic)
        if (fish) fish->AddSpeedStatus(value);
}

// Both Start and SetBindData may call this; a non-zero stoppedHook_ keeps the handler from being
// added twice.
void DirectorControl::HookStopped() {
    if (!_director || stoppedHook_ != 0) return;
    platform::Ref<DirectorControl> self(this);
    stoppedHook_ = _director->stopped.Add([self](platform::PlayableDirector& d) {
        if (self) self->OnPlayableDirectorStopped(d);
    });
}

void DirectorControl::UnhookStopped() {
    if (_director && stoppedHook_ != 0) _director->stopped.Remove(stoppedHook_);
    stoppedHook_ = 0;
}

// The list is taken by value because each entry gets its _fishControl filled in before it is
// handed to the proxy.
void DirectorControl::SetBindData(const std::string& groupIndex, const std::string& playableID,
                                  std::vector<FishData> fishList, platform::Transform* parent) {
    (void)groupIndex;
    _playableID = playableID;
    FishMachineProxy* proxy = FishMachineProxy::IsExist() ? FishMachineProxy::Instance() : nullptr;
    std::shared_ptr<platform::TimelineAsset> timeline = proxy ? proxy->GetPathTimeline(playableID) : nullptr;
    bindingDic.clear();
    bindingFishDic.clear();
    if (!_director || !timeline) {
        // Without its timeline the script cannot be played: the director goes back at once.
        platform::Log::Error("[DirectorControl] no path timeline for \"" + playableID + "\"");
        ReturnToPool();
        return;
    }
    // The player keeps the time set before the timeline came.
    double start = _time;
    _director->setPlayableAsset(timeline);
    _director->setTime(start);
    HookStopped();
    // When two outputs share a stream name, emplace keeps the first.
    for (const platform::PlayableBinding& output : timeline->outputs()) bindingDic.emplace(output.streamName, output);

    GameObjectPool* pool = GameObjectPool::IsExist() ? GameObjectPool::Instance() : nullptr;
    for (FishData& fish : fishList) {
        platform::SceneObject* object = pool ? pool->GetGameObject(fish.type, parent, parent) : nullptr;
        FishControl* control = object ? object->GetComponent<FishControl>() : nullptr;
        if (!control) continue;  // the pool has logged the missing template
        auto track = bindingDic.find(ActorTrackName(fish.orderInGroup));
        if (track == bindingDic.end()) {
            // A fish without its slot's track would stand still: it goes back, and the others still swim.
            platform::Log::Error("[DirectorControl] the path \"" + playableID + "\" has no track " +
                                 ActorTrackName(fish.orderInGroup) + " for fish " + fish.id);
            pool->DesGameObject(object, 0);
            continue;
        }
        fish._fishControl = platform::Ref<FishControl>(control);
        // A reused fish may still have this animator off from its last death, and Init turns it on
        // only for bosses.
        if (control->_directAnimator) control->_directAnimator->setEnabled(true);
        control->Init(fish);
        // Through this link OnDespawnObject can free the fish's track when the fish goes back
        // before the path ends.
        control->PathInit(this);
        bindingFishDic[fish.id] = platform::Ref<FishControl>(control);
        if (proxy) proxy->AddFishData(fish);
        _director->SetGenericBinding(track->second.sourceObject, object);
    }
    _director->Evaluate();
    Play();
}

// Only the player's binding goes. The fish stays in bindingFishDic until RemoveBindFishData, so it
// would still be sent back with the director.
void DirectorControl::RemoveBindData(int32_t order) {
    auto it = bindingDic.find(ActorTrackName(order));
    if (it == bindingDic.end() || !_director) return;
    _director->ClearGenericBinding(it->second.sourceObject);
}

void DirectorControl::RemoveAllBindData() {
    // Every actor track, "Actor_0" included, lets go of its fish.
    if (_director)
        for (auto& [name, binding] : bindingDic)
            if (name.rfind("Actor_", 0) == 0) _director->ClearGenericBinding(binding.sourceObject);
    bindingDic.clear();
    if (_director) _director->setPlayableAsset(nullptr);
}

void DirectorControl::OnPlayableDirectorStopped(platform::PlayableDirector& director) {
    if (&director != _director.get()) return;
    // Written as a negation so that zero, a negative value and NaN all complete at once.
    if (!(_waitTimeToDestroy > 0)) {
        Complete();
        return;
    }
    if (!sceneObject()->activeInHierarchy()) return;
    waiting_ = true;
    completeWait_ = StartCoroutine(DirectorComplete());
}

platform::Routine DirectorControl::DirectorComplete() {
    co_await platform::WaitForSeconds{_waitTimeToDestroy};
    // Cleared before Complete, so that a listener of _OnComplete can change the speed again.
    waiting_ = false;
    completeWait_ = {};
    Complete();
}

// A listener may destroy this component, so the Ref is tested before any member is read again.
void DirectorControl::Complete() {
    platform::Ref<DirectorControl> self(this);
    _OnComplete.Invoke();
    if (self && _isEndDestroy) ReturnToPool();
}

void DirectorControl::ReturnToPool() {
    // The hook goes first, so that a stop raised while the timeline is taken away does not count
    // as its end.
    UnhookStopped();
    // OnDespawnObject looks its fish up in this map and erases the entry. Moving the map out keeps
    // the loop below valid, and each fish then finds nothing left to release.
    auto fish = std::move(bindingFishDic);
    bindingFishDic.clear();
    for (auto& [id, control] : fish)
        if (control) control->OnDespawnObject();
    RemoveAllBindData();
    if (FishMachineProxy::IsExist()) FishMachineProxy::Instance()->RemoveDirectorPlayer(_groupId);
    platform::SceneObject* parent = sceneObject()->parent();
    // With a pool but an inactive parent the object stays where it is; it is destroyed only when
    // there is no pool.
    if (GameObjectPool::IsExist() && (!parent || parent->activeInHierarchy()))
        GameObjectPool::Instance()->DesGameObject(sceneObject(), 0);
    else if (!GameObjectPool::IsExist())
        platform::Object::Destroy(sceneObject());
}
