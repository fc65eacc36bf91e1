// AddressableDownloadCtrl<T>: loads one asset of kind T by its address through the asset delivery system
// and hands it to a callback. One object per load; the handle it keeps holds the asset's bundles open
// until Release(), unless the load was asked to release itself after the callback.
//
//   AddressableDownloadCtrl<platform::TextAsset> ctrl;     // a member of the caller
//   ctrl.DownloadObject("en-US", [this](const std::shared_ptr<platform::TextAsset>& text) { ... }, false);
//   ...
//   ctrl.Release();
//
// A failed load logs "[LogError] DownloadError Name = <address>" and calls nothing; its handle stays
// held until Release(). The callback runs from the frame loop, never inside DownloadObject. When the
// controller is gone before the load ends, the callback still runs (and the handle is still released
// when asked), as the caller asked for it; only the controller's own fields are no longer written.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/assets/Addressables.h"
#include "platform/assets/AsyncOperationHandle.h"

namespace addressable_download_detail {
// The failure line of a load.
void LogDownloadError(const std::string& name);
}  // namespace addressable_download_detail

template <class T>
class AddressableDownloadCtrl {
  public:
    using Handle = platform::AsyncOperationHandle<std::shared_ptr<T>>;
    // What the caller is given once the asset has arrived.
    using RunDownloadEvent = std::function<void(const std::shared_ptr<T>&)>;

    // ---- fields ----
    Handle _asyncOperationHandle;        // the load in hand; empty before the first one
    std::shared_ptr<T> _downLoadObject;  // the loaded asset; empty until a load succeeded

    AddressableDownloadCtrl() : self_(std::make_shared<AddressableDownloadCtrl*>(this)) {}
    // The pending callback refers to this object; it is not copied or moved.
    AddressableDownloadCtrl(const AddressableDownloadCtrl&) = delete;
    AddressableDownloadCtrl& operator=(const AddressableDownloadCtrl&) = delete;

    // ---- loading ----
    // Starts loading the asset at the address `name`, keeps the handle and returns it. On success the
    // asset is stored and passed to `runEvent`, and with `release` set the handle is released afterwards.
    Handle DownloadObject(const std::string& name, RunDownloadEvent runEvent, bool release) {
        Handle handle = platform::Addressables::LoadAssetAsync<T>(name);
        _asyncOperationHandle = handle;
        std::weak_ptr<AddressableDownloadCtrl*> self = self_;
        handle.AddCompleted([self, name, runEvent = std::move(runEvent), release](const Handle& op) {
            if (op.Status() != platform::AsyncOperationStatus::Succeeded) {
                addressable_download_detail::LogDownloadError(name);
                return;
            }
            std::shared_ptr<T> asset = op.Result();
            if (auto owner = self.lock()) (*owner)->_downLoadObject = asset;
            if (runEvent) runEvent(asset);
            if (release) op.Release();
        });
        return handle;
    }

    // Releases the kept handle: the asset delivery system may unload the asset's bundles (the assets
    // already handed out stay with their holders).
    void Release() { _asyncOperationHandle.Release(); }

  private:
    std::shared_ptr<AddressableDownloadCtrl*> self_;  // lets a late completion tell whether this still lives
};
