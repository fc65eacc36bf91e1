/*
 * Restores the stored error record when the scene object awakes, then raises it through _OnMessage
 * at start, so that ReceiveToLeave can turn it into one of three kinds of alert.
 */
#include "content/ExitProxy.h"

#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/dialogs/WindowManager.h"
#include "net/http/RpcRequester.h"
#include "net/http/RpcRequesterNew.h"
#include "net/http/RpcServices.h"
#include "platform/app/Application.h"

void ExitProxy::Awake() {
    MonoSingleton<ExitProxy>::Awake();
    PlayerPrefsUtility::LoadDataOverwrite(_SaveData, "RpcSaveData");
}

void ExitProxy::Start() {
    ShowData();
}

void ExitProxy::ShowData() {
    if (WindowManager::IsExist()) {
        WindowManager* windows = WindowManager::Instance();
        // Leaving here also skips the event, so the record is not raised at all while newAlertPool
        // holds a dialog.
        if (!windows->newAlertPool.empty()) return;
        windows->CloseAllNewAlert();
        windows->CloseAllAlert();
    }
    _OnMessage.Invoke(_SaveData);
}

void ExitProxy::ReceiveToLeave(const RpcSaveData& data) {
    // From here on a later failure of the run may move to the error scene again.
    RpcRequester::isChangeScene = false;
    RpcRequesterNew::isChangeScene = false;
    // The flags are cleared before this test, so a record of another type shows nothing but still
    // resets them.
    if (data.type != RpcSaveData::AlertType::NormalAlert) return;

    // The restart is tested first: a record with isGoToBoot 1 and an address restarts, and its
    // address is not used.
    if (data.isGoToBoot == 1) {
        rpc_services::Alert(data.errorMsg, rpc_services::Text("ok"), [] { rpc_services::RestartAtBoot(); });
    } else if (data.url.empty()) {
        rpc_services::Alert(data.errorMsg);
    } else {
        // Only web addresses are handed to the browser.
        std::string url = data.url;
        // The callback holds its own copy of the address, because data is only a reference and may
        // be gone when the button is pressed.
        rpc_services::Alert(data.errorMsg, {}, [url] {
            if (platform::Application::IsWebAddress(url)) platform::Application::OpenURL(url);
        });
    }
}
