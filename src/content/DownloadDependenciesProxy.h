// DownloadDependenciesProxy: downloads ahead of time, one download at a time, every bundle an address
// depends on, so that a later load finds them in the device cache. It survives scene loads.
// AddressableDownloadElement starts such a download for a bundle name, or for a game id through the
// game-name table of the path-command router.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/MonoSingletonDontDestroyOnLoad.h"
#include "platform/assets/Addressables.h"
#include "platform/core/Component.h"

class DownloadDependenciesProxy : public MonoSingletonDontDestroyOnLoad<DownloadDependenciesProxy> {
  public:
    platform::AsyncOperationHandle<bool> _downloadDependenciesHandle;
    bool _isDownload = false;

    const platform::AsyncOperationHandle<bool>& DownloadDependenciesHandle() const {
        return _downloadDependenciesHandle;
    }

    void DownloadDependencies(const std::string& key);
    void Cancel();
};

class AddressableDownloadElement : public platform::Component {
  public:
    std::string _downloadBundleName;
    std::string _downloadGameId;

    const std::string& DownloadBundleName() const { return _downloadBundleName; }
    void DownloadBundleName(const std::string& value) { _downloadBundleName = value; }
    const std::string& DownloadGameId() const { return _downloadGameId; }
    void DownloadGameId(const std::string& value) { _downloadGameId = value; }

    void DownloadBundleByName() { DownloadBundleByName(_downloadBundleName); }
    void DownloadBundleByName(const std::string& bundle);
    void DownloadBundleByGameId() { DownloadBundleByGameId(_downloadGameId); }
    void DownloadBundleByGameId(const std::string& gameId);
};
