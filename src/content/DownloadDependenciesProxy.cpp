/*
 * Asks for the download size of a key first and fetches its dependencies only when there is
 * something to fetch. The proxy's flag is up from the start of a download until it completes or is
 * cancelled, and requests made meanwhile are dropped, not queued. The element turns bundle names
 * and game ids into such requests.
 */
#include "content/DownloadDependenciesProxy.h"

#include "foundation/assets/GameNameParameter.h"
#include "foundation/core/Debug.h"
#include "lobby/CallerProxy.h"
#include "platform/core/SceneManager.h"

void DownloadDependenciesProxy::DownloadDependencies(const std::string& key) {
    if (_isDownload) return;
    auto size = platform::Addressables::GetDownloadSizeAsync(key);
    platform::Ref<DownloadDependenciesProxy> self = this;
    size.AddCompleted([self, key](const platform::AsyncOperationHandle<int64_t>& answer) {
        if (self) {
            // A size of zero means nothing is left to fetch, so no download is started.
            if (answer.Result() < 1) {
                self->_isDownload = false;
            } else {
                self->_isDownload = true;
                // The false argument turns automatic release off, so the completion releases the
                // handle itself.
                self->_downloadDependenciesHandle = platform::Addressables::DownloadDependenciesAsync(key, false);
                self->_downloadDependenciesHandle.AddCompleted([self](const platform::AsyncOperationHandle<bool>& op) {
                    if (!self) return;
                    self->_isDownload = false;
                    if (op.Status() != platform::AsyncOperationStatus::Succeeded) {
                        Debug::LogErrorFormat("[Error] DownloadDependenciesProxy Error , Scene Name = {0}",
                                              static_cast<int>(op.Status()));
                    }
                    if (op.IsValid()) op.Release();
                });
            }
        }
        // Stands outside the check of self, so the size handle is released even when the proxy is
        // gone.
        answer.Release();
    });
}

// Lowers the flag itself, so the next request is accepted without waiting for a completion.
void DownloadDependenciesProxy::Cancel() {
    _isDownload = false;
    if (_downloadDependenciesHandle.IsValid()) _downloadDependenciesHandle.Release();
}

void AddressableDownloadElement::DownloadBundleByName(const std::string& bundle) {
    if (bundle.empty() || !DownloadDependenciesProxy::IsExist()) return;
    DownloadDependenciesProxy::Instance()->DownloadDependencies(bundle);
}

void AddressableDownloadElement::DownloadBundleByGameId(const std::string& gameId) {
    if (gameId.empty()) return;
    CallerProxy* caller = platform::Object::FindObjectOfType<CallerProxy>();
    if (!caller || !caller->_GameNameParameter) return;
    DownloadBundleByName(caller->_GameNameParameter->GetGameBundle(gameId));
}
