// AddressableCatalogsUpdater: the first step of every start of the client. It asks the asset delivery
// system which downloadable catalogs have a newer version on the static file server, updates them and
// reports the download for the loading bar, then raises _OnFinishLoad, on which the boot driver waits. A
// failed check or update sends the player to the error scene, whose OK starts the client again at the
// boot scene: the new start is the retry.
//
// The quiet variant (UpdateCatalogs) updates the newer catalogs and downloads everything they name,
// without events; it reports nothing when it fails.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/assets/Addressables.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class RpcRequesterBase;

class AddressableCatalogsUpdater : public platform::Component {
  public:
    using CatalogList = std::vector<std::shared_ptr<const platform::ContentCatalog>>;

    // Shown when the check fails before any text table is loaded.
    static constexpr const char* kNoTableNetworkMessage = "Oh no! Unstable internet connection, please reconnect!";

    // ---- fields ----
    platform::Ref<RpcRequesterBase> _rpc;  // the hand-off to the error scene
    float _progressSpeed = 0.4f;
    FloatEvent _OnLoadProgreass;
    Event<> _OnFinishLoad;
    FloatEvent _OnDownloadMaxSize;
    FloatEvent _OnDownloadCurrentSize;
    BoolEvent _OnIsNewBundleDownload;
    platform::AsyncOperationHandle<std::vector<std::string>> _checkForUpdateHandle;
    platform::AsyncOperationHandle<CatalogList> _updateHandle;
    int32_t _BaseMultiplier = 1;
    std::vector<std::string> _updateKeys;

    // ---- operations ----
    void AddressableCatalogsUpdate();
    void UpdateCatalogs();
    void DownLoad();
    void OnUpdateFinish(const platform::AsyncOperationHandle<CatalogList>& operation);

    // Bytes as MB (2^20 bytes) in single precision.
    static float ToMegabytes(int64_t bytes);

  protected:
    void OnDestroy() override;

  private:
    platform::Routine CallUpdate();
    platform::Routine UpdateCatalogs(platform::AsyncOperationHandle<CatalogList> operation);
    platform::Routine UpdateCatalogsQuietly();
    platform::Routine DownAssetImpl();
    void GoToErrorScene(bool textKnown);
};
