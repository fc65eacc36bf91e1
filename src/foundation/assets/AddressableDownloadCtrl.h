// AddressableDownloadCtrl<T>: loads one asset by address and hands it to a callback; the handle is kept
// (for a later release) unless `release` gives it back once the asset was handed on. A failed load writes
// "[LogError] DownloadError Name = {0}" and calls nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/core/Debug.h"
#include "platform/assets/Addressables.h"

template <class T>
class AddressableDownloadCtrl {
  public:
    using Handle = platform::AsyncOperationHandle<std::shared_ptr<T>>;

    static Handle DownloadObject(const std::string& name, std::function<void(std::shared_ptr<T>)> runEvent,
                                 bool release) {
        Handle handle = platform::Addressables::LoadAssetAsync<T>(name);
        handle.AddCompleted([name, runEvent = std::move(runEvent), release](const Handle& op) {
            if (op.Status() != platform::AsyncOperationStatus::Succeeded || !op.Result()) {
                Debug::LogErrorFormat("[LogError] DownloadError Name = {0}", name);
                return;
            }
            if (runEvent) runEvent(op.Result());
            if (release) op.Release();
        });
        return handle;
    }
};
