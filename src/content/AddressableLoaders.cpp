/*
 * Each component here loads one kind of asset by name, keeps the handle in _asyncOperationHandle
 * for Release, and hands the result to its listeners through events. Completion callbacks hold a
 * Ref to the component and do nothing once it is gone. Failure is reported differently: objects
 * and video clips raise an error event, while the two sprite loaders only write to the log.
 */
#include "content/AddressableLoaders.h"

#include "content/MultiLanguageParameters.h"
#include "content/MultilanguageManager.h"
#include "foundation/core/Debug.h"
#include "platform/assets/Addressables.h"
#include "platform/core/Prefab.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/video/VideoClip.h"
#include "services/push/FirebaseProxy.h"

namespace {

template <class T>
void AddressableLoadersRelease(platform::AsyncOperationHandle<T>& handle) {
    // Skips a handle that is not valid, such as one from a component that never started a load.
    if (handle.IsValid()) handle.Release();
}

}  // namespace

// ---- object templates ----

void AddressableObject::DownloadObject(const std::string& name) {
    // An empty name is refused before any load starts: no event is raised, not even _OnErrorEvent,
    // and the current handle stays as it was.
    if (name.empty()) {
        Debug::LogError("[LogError] DownloadError Name is empty");
        return;
    }
    _asyncOperationHandle = platform::Addressables::LoadAssetAsync<platform::Prefab>(name);
    platform::Ref<AddressableObject> self(this);
    // name is captured by copy, because the caller's string may be gone when the load completes.
    // The handle is stored first, so a listener that calls Release acts on this load.
    _asyncOperationHandle.AddCompleted([self, name](const auto& op) {
        if (!self) return;
        // A load that succeeds but yields no asset counts as a failure too.
        if (op.Status() != platform::AsyncOperationStatus::Succeeded || !op.Result()) {
            Debug::LogErrorFormat("[LogError] DownloadError Name = {0}", name);
            self->_OnErrorEvent.Invoke();
            return;
        }
        // Only a load that had to download something is reported.
        if (op.GetDownloadStatus().TotalBytes > 0) self->OnFirebaseAnalytics(name);
        self->_OnObjectEvent.Invoke(op.Result());
    });
}

void AddressableObject::DownloadObject(const std::string& name, platform::RectTransform* root) {
    // Reported up front for each call, whether or not anything is downloaded or the load succeeds,
    // unlike in the overload without a root.
    OnFirebaseAnalytics(name);
    _asyncOperationHandle = platform::Addressables::LoadAssetAsync<platform::Prefab>(name);
    platform::Ref<AddressableObject> self(this);
    // The root can be destroyed while the load runs, so it is held by Ref. The event is raised
    // without testing it, so listeners must cope with a null root.
    platform::Ref<platform::RectTransform> target(root);
    _asyncOperationHandle.AddCompleted([self, target, name](const auto& op) {
        if (!self) return;
        if (op.Status() != platform::AsyncOperationStatus::Succeeded || !op.Result()) {
            Debug::LogErrorFormat("[LogError] DownloadError Name = {0}", name);
            self->_OnErrorEvent.Invoke();
            return;
        }
        self->_OnObjectRootEvent.Invoke(op.Result(), target.get());
    });
}

void AddressableObject::Release() {
    AddressableLoadersRelease(_asyncOperationHandle);
}

void AddressableObject::OnFirebaseAnalytics(const std::string& key) {
    // Without a proxy the report is dropped and the load goes on.
    if (FirebaseProxy::IsExist()) FirebaseProxy::Instance()->AnalyticsBaseElementAddressable(key);
}

// ---- sprites ----

void AddressableTexture::DownloadTexture(const std::string& name) {
    _StartEvent.Invoke();
    _asyncOperationHandle = platform::Addressables::LoadAssetAsync<platform::Sprite>(name);
    platform::Ref<AddressableTexture> self(this);
    _asyncOperationHandle.AddCompleted([self, name](const auto& op) {
        if (!self) return;
        if (op.Status() == platform::AsyncOperationStatus::Succeeded && op.Result()) {
            self->_OnSpEvent.Invoke(op.Result());
        } else {
            Debug::LogErrorFormat("[LogError] DownloadError Texture Name = {0}", name);
        }
        // Raised after success and failure alike, and after the sprite event, so whatever
        // listeners began on _StartEvent can end here.
        self->_EndEvent.Invoke();
    });
}

void AddressableTexture::Release() {
    AddressableLoadersRelease(_asyncOperationHandle);
}

void AddressableTextureMultilanguage::DownloadTexture() {
    // Without the manager there is no language to choose, so nothing is loaded and nothing is
    // logged.
    if (!MultilanguageManager::IsExist()) return;
    _currentLocale = MultilanguageManager::GetLanguageServerKey(CurrentPlayerLanguage()).value_or("");
    // The stem is kept apart, so that a second load does not append a second language key.
    if (!_hasStem) {
        _sourceStem = _sourceName;
        _hasStem = true;
    }
    // With the stem "banner" and the key "en" this gives "banner_en", and after a change to "de"
    // it gives "banner_de". A language without a key gives "banner_". From the first load on,
    // _sourceName is only output: a value set there later is overwritten.
    _sourceName = _sourceStem + "_" + _currentLocale;
    _asyncOperationHandle = platform::Addressables::LoadAssetAsync<platform::Sprite>(_sourceName);
    platform::Ref<AddressableTextureMultilanguage> self(this);
    _asyncOperationHandle.AddCompleted([self](const auto& op) {
        if (!self) return;
        if (op.Status() == platform::AsyncOperationStatus::Succeeded && op.Result()) {
            self->_OnSpEvent.Invoke(op.Result());
        } else {
            Debug::LogError("[LogError] DownloadError");
        }
    });
}

void AddressableTextureMultilanguage::Release() {
    AddressableLoadersRelease(_asyncOperationHandle);
}

// ---- video clips ----

void AddressableVideoClip::DownloadVideo(const std::string& name) {
    _OnStartDownloadEvent.Invoke();
    _asyncOperationHandle = platform::Addressables::LoadAssetAsync<platform::VideoClip>(name);
    platform::Ref<AddressableVideoClip> self(this);
    // Raises either the clip event or the error event, never both, so each start event is answered
    // once as long as the component lives.
    _asyncOperationHandle.AddCompleted([self](const auto& op) {
        if (!self) return;
        if (op.Status() == platform::AsyncOperationStatus::Succeeded && op.Result()) {
            self->_OnVideoClipEvent.Invoke(op.Result());
            return;
        }
        Debug::LogError("[LogError] DownloadError");
        self->_OnDownloadErrorEvent.Invoke();
    });
}

void AddressableVideoClip::Release() {
    AddressableLoadersRelease(_asyncOperationHandle);
}
