/*
 * Turns the starts and ends of many asset loads into single triggers on the scene's Barrier. One
 * manager keeps a running count fed by its callers; the other starts a list of atlas loads itself
 * and counts completions against the list's size. Both look for the barrier in Awake unless one
 * was assigned, and keep counting without one.
 */
#include "content/AssetLoadManager.h"

#include "content/Barrier.h"
#include "foundation/core/Debug.h"
#include "foundation/state/WaitRpcProxy.h"
#include "platform/ui/Image.h"

namespace {

platform::Ref<Barrier> AssetLoadWaitBarrier() {
    return WaitRpcProxy::IsExist() ? WaitRpcProxy::Instance()->_BarrierData : platform::Ref<Barrier>();
}

}  // namespace

void AssetLoadManager::Awake() {
    MonoSingleton::Awake();
    if (!_BarrierData) _BarrierData = AssetLoadWaitBarrier();
}

void AssetLoadManager::RegisterAssetLoad() {
    ++pending_;
    // Registering clears the trigger again, so a load that starts after the count reached zero
    // makes the barrier wait anew.
    if (_BarrierData) _BarrierData->RegisterNewTrigger(_waitName);
}

void AssetLoadManager::FinishAssetLoad() {
    // Raised for each load that ends, and before the count drops, so a listener reading
    // pendingLoads still finds that load included.
    _FinshAllAssetLoad.Invoke();
    if (pending_ > 0) --pending_;
    if (pending_ == 0 && _BarrierData) _BarrierData->SetTrigger(_waitName);
}

void SpriteAtlasLoadManager::Awake() {
    MonoSingleton::Awake();
    if (!_BarrierData) _BarrierData = AssetLoadWaitBarrier();
}

void SpriteAtlasLoadManager::Start() {
    LoadSpriteAtlasList();
}

void SpriteAtlasLoadManager::LoadSpriteAtlasList() {
    if (_BarrierData) _BarrierData->RegisterNewTrigger(_loadTriggerName);
    _curFinishCount = 0;
    _finishAtlasLoad = false;
    _OnStartDownload.Invoke(true);
    platform::Ref<SpriteAtlasLoadManager> self = this;
    for (const AssetReferenceAtlas& reference : spriteAtlasReferenceArray) {
        auto load = platform::Addressables::LoadAssetAsync<platform::SpriteAtlas>(reference.AssetGUID);
        load.AddCompleted([self](const platform::AsyncOperationHandle<std::shared_ptr<platform::SpriteAtlas>>& op) {
            if (self) self->AtlasDone(op);
        });
    }
}

void SpriteAtlasLoadManager::AtlasDone(
    const platform::AsyncOperationHandle<std::shared_ptr<platform::SpriteAtlas>>& operation) {
    const std::shared_ptr<platform::SpriteAtlas>& atlas = operation.Result();
    if (!atlas) Debug::LogError("no atlases here.");
    ++_curFinishCount;
    // With three references the first two completions return here and the third sets the trigger.
    if (_curFinishCount < static_cast<int32_t>(spriteAtlasReferenceArray.size())) return;
    if (_BarrierData) _BarrierData->SetTrigger(_loadTriggerName);
    _finishAtlasLoad = true;
    _OnFinishDownload.Invoke(false);
    if (atlas && imageToChange) imageToChange->setSprite(atlas->GetSprite(kTitleSprite));
}
