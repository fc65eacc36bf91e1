/*
 * Wraps two asynchronous asset calls for a feature's gate: fetching a bundle and instantiating a
 * prefab. The gate may be destroyed before either completes, so both hold it by Ref. Each then
 * stops if the gate is gone, reports through FeatureDownloadFailed if the operation failed, or
 * runs the caller's callback.
 */
#include "scenes/FeatureDownload.h"

#include "content/MultilanguageManager.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "platform/assets/Addressables.h"
#include "platform/core/SceneObject.h"

namespace scenes {

void FeatureDownloadFailed(SystemDownloadCtrl& gate, const std::string& address, const std::string& why) {
    gate._downloadStatus = SystemDownloadCtrl::eDownloadStatus::Wait;
    Debug::LogWarning("feature download: " + address + ": " + why);
    // The status and the log entry do not depend on a window manager; the prompt is left out when
    // none exists.
    if (WindowManager::IsExist())
        WindowManager::Instance()->Prompt(MultilanguageManager::GetMultiLanguageData("NetworkError"));
}

void DownloadFeatureBundleOf(SystemDownloadCtrl& gate, const std::string& address,
                             std::function<void(SystemDownloadCtrl&)> arrived) {
    platform::Ref<SystemDownloadCtrl> self = &gate;
    platform::Addressables::DownloadDependenciesAsync(address, false)
        .AddCompleted([self, address, arrived](const platform::AsyncOperationHandle<bool>& op) {
            const bool ok = op.Status() == platform::AsyncOperationStatus::Succeeded;
            const std::string why = ok ? "" : op.OperationException();
            // The handle is released on success and failure alike, and before the gate is checked,
            // so a vanished gate does not leak it. The status and error text are copied out first.
            if (op.IsValid()) op.Release();
            if (!self) return;
            if (!ok) {
                FeatureDownloadFailed(*self.get(), address, why);
                return;
            }
            arrived(*self.get());
        });
}

void InstantiateFeatureOf(SystemDownloadCtrl& gate, const std::string& address, platform::Transform* parent,
                          const std::string& name,
                          std::function<void(SystemDownloadCtrl&, platform::SceneObject&)> arrived) {
    platform::Ref<SystemDownloadCtrl> self = &gate;
    platform::Addressables::InstantiateAsync(address, parent)
        .AddCompleted([self, address, name,
                       arrived](const platform::AsyncOperationHandle<platform::Ref<platform::SceneObject>>& op) {
            platform::Ref<platform::SceneObject> made = op.Result();
            if (!self) {
                // With the gate gone nobody would take the new object, so it is released here
                // instead of staying under its parent.
                if (made) platform::Addressables::ReleaseInstance(made.get());
                return;
            }
            if (!made) {
                FeatureDownloadFailed(*self.get(), address, op.OperationException());
                return;
            }
            made->setName(name);
            arrived(*self.get(), *made.get());
        });
}

}  // namespace scenes
