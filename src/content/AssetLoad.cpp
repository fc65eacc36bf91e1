/*
 * Works out the address of a configured asset, loads it asynchronously through Addressables and
 * hands the result to a component on the same scene object, or parents a spawned instance under a
 * root. Start fills in the targets and the address that StartLoadAsset reads, so it has to run
 * first; it also starts the scene-start loads, whereas dynamic loads wait for a call. A
 * scene-start load is counted in by Register and counted off by Finish when its completion finds
 * the loader still there. Completions hold a Ref to the loader and do nothing once it is gone.
 */
#include "content/AssetLoad.h"

#include "content/AssetLoadManager.h"
#include "foundation/state/SystemProxy.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/ui/Image.h"

std::map<std::string, std::shared_ptr<platform::Sprite>> AssetLoad::_cacheSpriteData;
std::map<std::string, std::shared_ptr<platform::AudioClip>> AssetLoad::_cacheAudioData;
std::map<std::string, std::shared_ptr<platform::RuntimeAnimatorController>> AssetLoad::_cacheAnimatorData;

void AssetLoad::Start() {
    // Replaces the preset country even when there is no SystemProxy; the empty code then makes the
    // address below fall back to the plain asset name.
    _country = SystemProxy::IsExist() ? SystemProxy::Instance()->LanguageCode() : std::string();
    _AssetUnit._targetImageObj = sceneObject()->GetComponent<platform::Image>();
    _AssetUnit._targetAudioClipEObj = sceneObject()->GetComponent<platform::AudioSource>();
    _AssetUnit._targetAnimatorObj = sceneObject()->GetComponent<platform::Animator>();
    // The code follows the name directly: "pic" with the code "es" gives "pices".
    _loadAssetName = _LoadMethod == LoadMethod::MultipleLanguage && !_country.empty()
                         ? platform::Format("{0}{1}", _assetName, _country)
                         : _assetName;
    // Comes last because the load reads the targets and the address set above.
    if (_LoadTimingType == LoadTiming::SceneStart) StartLoadAsset();
}

void AssetLoad::Register() {
    if (_LoadTimingType == LoadTiming::SceneStart && AssetLoadManager::IsExist()) {
        AssetLoadManager::Instance()->RegisterAssetLoad();
    }
}

// Makes the same test as Register, so a load that was not counted in is not counted off either.
// This holds only while _LoadTimingType stays the same from the start of a load to its end.
void AssetLoad::Finish() {
    if (_LoadTimingType == LoadTiming::SceneStart && AssetLoadManager::IsExist()) {
        AssetLoadManager::Instance()->FinishAssetLoad();
    }
}

// Serves the three sprite kinds, which differ only in the address they pass. A load that fails
// takes the same path with a null result: the image ends up without a sprite, and the event and
// the scene's wait are still served.
void AssetLoad::LoadSprite(const std::string& address) {
    auto load = platform::Addressables::LoadAssetAsync<platform::Sprite>(address);
    platform::Ref<AssetLoad> self = this;
    load.AddCompleted([self](const platform::AsyncOperationHandle<std::shared_ptr<platform::Sprite>>& op) {
        if (!self) return;
        // Holds its own share of the sprite, since the handle is released further down.
        std::shared_ptr<platform::Sprite> sprite = op.Result();
        if (self->_AssetUnit._targetImageObj) {
            self->_AssetUnit._targetImageObj->setSprite(sprite);
            _cacheSpriteData[self->_atlasLoadInputText] = sprite;
        }
        self->_AssetUnit._FinishLoad.Invoke();
        op.Release();
        self->Finish();
    });
}

void AssetLoad::StartLoadAsset() {
    platform::Ref<AssetLoad> self = this;
    switch (_AssetUnit._assetType) {
        case AssetType::GameObject: {
            auto it = _asyncOperationHandles.find(_loadAssetName);
            // Validity is asked before IsDone and Result. An entry whose handle is no longer valid
            // falls through to a new Spawn, which overwrites it.
            if (it != _asyncOperationHandles.end() && it->second.IsValid()) {
                // Done: the instance is switched on again. Still under way: its own end finishes the wait,
                // so no second registration is made that nothing would finish.
                if (it->second.IsDone() && it->second.Result()) it->second.Result()->SetActive(true);
                return;
            }
            Spawn();
            break;
        }
        case AssetType::Spirte:
            LoadSprite(_loadAssetName);
            break;
        // Both atlas kinds bypass _loadAssetName, so the language code worked out in Start does
        // not reach their addresses.
        case AssetType::AtlasType1:
            LoadSprite(spriteAssetReference);
            break;
        case AssetType::AtlasType2:
            LoadSprite(_atlasLoadInputText);
            break;
        case AssetType::Audio: {
            auto load = platform::Addressables::LoadAssetAsync<platform::AudioClip>(_loadAssetName);
            load.AddCompleted([self](const platform::AsyncOperationHandle<std::shared_ptr<platform::AudioClip>>& op) {
                if (!self) return;
                if (self->_AssetUnit._targetAudioClipEObj) {
                    self->_AssetUnit._targetAudioClipEObj->setClip(op.Result());
                    // The map stores its own shared pointer, taken while the handle is still held.
                    _cacheAudioData[self->_atlasLoadInputText] = op.Result();
                }
                self->_AssetUnit._FinishLoad.Invoke();
                op.Release();
                self->Finish();
            });
            break;
        }
        case AssetType::Animator: {
            auto load = platform::Addressables::LoadAssetAsync<platform::RuntimeAnimatorController>(_loadAssetName);
            load.AddCompleted(
                [self](const platform::AsyncOperationHandle<std::shared_ptr<platform::RuntimeAnimatorController>>& op) {
                    if (!self) return;
                    if (self->_AssetUnit._targetAnimatorObj) {
                        self->_AssetUnit._targetAnimatorObj->setRuntimeAnimatorController(op.Result());
                        _cacheAnimatorData[self->_atlasLoadInputText] = op.Result();
                    }
                    self->_AssetUnit._FinishLoad.Invoke();
                    op.Release();
                    self->Finish();
                });
            break;
        }
    }
    Register();
}

// Keeps the handle under the address so that StartLoadAsset can recognise the object on a later
// call. Unlike the other kinds, the handle is not released on completion, because the instance
// stays in use until OnDestroy gives it back.
void AssetLoad::Spawn() {
    auto spawn = platform::Addressables::InstantiateAsync(_loadAssetName, nullptr, true);
    _asyncOperationHandles[_loadAssetName] = spawn;
    platform::Ref<AssetLoad> self = this;
    spawn.AddCompleted([self](const platform::AsyncOperationHandle<platform::Ref<platform::SceneObject>>& op) {
        if (!self) return;
        // A root assigned beforehand wins; otherwise the instance goes under the loader itself.
        if (!self->_root) self->_root = self->transform();
        self->loadGameObj = op.Result();
        if (self->loadGameObj) self->loadGameObj->transform()->SetParent(self->_root, false);
        self->_AssetUnit._FinishLoad.Invoke();
        self->Finish();
    });
}

// Builds the atlas text, for example "icons" and "coin" give "icons[coin]", and looks it up in the
// cache for the loader's kind. A hit raises the event within this call, without a load and without
// touching the scene's wait. On a miss a dynamic loader starts a load, while a scene-start loader
// only keeps the text.
void AssetLoad::SetAtlasLoadInpute(const std::string& atlasObjName, const std::string& atlasSpriteName) {
    _atlasLoadInputText = platform::Format("{0}[{1}]", atlasObjName, atlasSpriteName);
    bool hit = false;
    switch (_AssetUnit._assetType) {
        case AssetType::Audio: {
            auto it = _cacheAudioData.find(_atlasLoadInputText);
            // The hit is assigned before the target is tested, so a cached entry counts as a hit
            // even with no component to receive it.
            if ((hit = it != _cacheAudioData.end()) && _AssetUnit._targetAudioClipEObj)
                _AssetUnit._targetAudioClipEObj->setClip(it->second);
            break;
        }
        case AssetType::Animator: {
            auto it = _cacheAnimatorData.find(_atlasLoadInputText);
            if ((hit = it != _cacheAnimatorData.end()) && _AssetUnit._targetAnimatorObj)
                _AssetUnit._targetAnimatorObj->setRuntimeAnimatorController(it->second);
            break;
        }
        case AssetType::Spirte:
        case AssetType::AtlasType1:
        case AssetType::AtlasType2: {
            auto it = _cacheSpriteData.find(_atlasLoadInputText);
            if ((hit = it != _cacheSpriteData.end()) && _AssetUnit._targetImageObj)
                _AssetUnit._targetImageObj->setSprite(it->second);
            break;
        }
        // Spawned objects have no cache; StartLoadAsset deals with repeats through its handles.
        case AssetType::GameObject:
            break;
    }
    if (hit) {
        _AssetUnit._FinishLoad.Invoke();
        return;
    }
    if (_LoadTimingType == LoadTiming::Dynamic) StartLoadAsset();
}

void AssetLoad::OnDestroy() {
    _cacheSpriteData.clear();
    _cacheAudioData.clear();
    _cacheAnimatorData.clear();
    if (loadGameObj) platform::Addressables::ReleaseInstance(loadGameObj.get());
}
