/*
 * Sends the account deletion and keeps the time of the last one in the device's preferences, which
 * the panel checks before it opens. The time is loaded in Awake and saved on pause, on destruction
 * and right after a deletion. A "200" answer records the time, tells the listeners, forgets the
 * local log-in and finally leaves through CallerProxy.
 */
#include "boot/DeleteAccountProxy.h"

#include "boot/AccountPanelSupport.h"
#include "boot/LogoutProxy.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/core/UTC.h"
#include "lobby/CallerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"

using platform::Json;

void DeleteAccountProxy::Awake() {
    MonoSingleton<DeleteAccountProxy>::Awake();
    if (!_RpcRequester) _RpcRequester = sceneObject()->GetComponent<RpcRequester>();
    LoadDeleteData();
}

void DeleteAccountProxy::OnApplicationPause(bool paused) {
    if (paused) SaveDeleteData();
}

void DeleteAccountProxy::OnDestroy() {
    SaveDeleteData();
    MonoSingleton<DeleteAccountProxy>::OnDestroy();
}

void DeleteAccountProxy::LoadDeleteData() {
    PlayerPrefsUtility::LoadDataOverwriteWithoutUid(_DeleteAccountData, kDataName);
}

void DeleteAccountProxy::SaveDeleteData() {
    PlayerPrefsUtility::SaveDataWithoutUid(_DeleteAccountData, kDataName);
}

bool DeleteAccountProxy::CanDelete() const {
    const int64_t now = UTC::GetUtcTimeStamp();
    // A clock set back behind the stored time counts as 0 seconds passed, so deletion stays
    // blocked. With no earlier deletion the stored 0 makes the whole Unix time count, which is far
    // above 2592000.
    const int64_t passed = now > lastTimeStamp() ? now - lastTimeStamp() : 0;
    return passed >= CDDayTimes;
}

void DeleteAccountProxy::SendDeleteAccount() {
    if (!_RpcRequester) return;
    // The answer can arrive after this component is gone, so the callback tests the reference
    // before using it.
    platform::Ref<DeleteAccountProxy> self = this;
    _RpcRequester->Request(
        kDeletePath, Json::object(),
        [self](const Json& answer) {
            if (self) self->OnDeleteAnswer(answer);
        },
        [](const ErrorInfo&) {});
}

void DeleteAccountProxy::OnDeleteAnswer(const Json& answer) {
    if (account_panels::String(answer, "code") != "200") return;
    lastTimeStamp(UTC::GetUtcTimeStamp());
    // Saved before the listeners run and the scene changes, so the cool-down does not depend on a
    // later pause or destroy.
    SaveDeleteData();
    _OnDeleteAccountEvent.Invoke();
    LogoutProxy::ForgetLocalLogin();
    if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis("/");
}

void DeleteAccountManager::Initialize() {
    DeleteAccountProxy* proxy = DeleteAccountProxy::IsExist() ? DeleteAccountProxy::Instance() : nullptr;
    // Without a proxy there is no stored time to check, and the panel opens.
    if (!proxy || proxy->CanDelete()) {
        _OnCountDownTimerEvent.Invoke(_delCountDownSec);
        _OnShowUIEvent.Invoke();
        return;
    }
    account_panels::Alert(platform::Format(account_panels::Text("deleteAccountCD"),
                                           UTC::GetDate(proxy->lastTimeStamp(), "{0:yyyy/MM/dd HH:mm}")));
}
