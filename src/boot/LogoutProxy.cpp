/*
 * Signs the player out on the server first and on the device only once the server has answered.
 * Logout posts the request; its success callback applies the answer's tokens, clears the player's
 * local log-in and then runs the caller's continuation, which for LogoutToBoot is GotoBoot. An
 * error or a missing answer leaves tokens and log-in as they were, so the player can try again.
 */
#include "boot/LogoutProxy.h"

#include "boot/AccountPanelSupport.h"
#include "boot/CheckVertivication.h"
#include "foundation/core/Debug.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "services/realtime/ChatRoomDataBaseProxy.h"
#include "services/realtime/FirebaseDatabaseProxy.h"

using platform::Json;

void LogoutProxy::Awake() {
    MonoSingleton<LogoutProxy>::Awake();
    if (!_RpcRequester) _RpcRequester = sceneObject()->GetComponent<RpcRequester>();
}

// Blanks the stored tokens the answer lacks before CheckVertivication takes over the ones it
// carries. An answer with only glixToken thus ends with a new glixToken and an empty refreshToken.
void LogoutProxy::ApplyLogoutTokens(const Json& answer) {
    if (!SystemProxy::IsExist()) return;
    SystemProxy* system = SystemProxy::Instance();
    if (account_panels::String(answer, "glixToken").empty()) system->_GlixToken("");
    if (account_panels::String(answer, "refreshToken").empty()) system->_RefreshToken("");
    CheckVertivication::ApplyTokenFields(answer);
}

void LogoutProxy::ForgetLocalLogin() {
    PlayerProxy* player = account_panels::Player();
    if (!player) return;
    player->AlreadyLogin(false);
    player->Id("");
    player->FBLogOut();
    player->GoogleLogOut();
    player->SaveDataImmediate();
}

// A second call while a request is in flight is dropped together with its runEvent; each of the
// three endings lowers the flag again.
void LogoutProxy::Logout(RunLogoutEvent runEvent) {
    if (_IsLogout || !_RpcRequester) return;
    _IsLogout = true;
    platform::Ref<LogoutProxy> self = this;
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kLogoutPath, "POST", Json::object(), Json::object(),
        [self, runEvent](const Json& answer) {
            if (self) self->_IsLogout = false;
            // Runs even when the component is gone, since both steps are static and need no self.
            ApplyLogoutTokens(answer);
            ForgetLocalLogin();
            if (runEvent) runEvent();
        },
        [self](const ErrorInfo& error) {
            if (self) self->_IsLogout = false;
            account_panels::Alert(error.Message);
        },
        [self] {
            // refused or settled without an answer: still signed in, and the next tap may try again
            Debug::LogError("[LogoutProxy] the log-out ended without an answer");
            if (self) self->_IsLogout = false;
        });
}

void LogoutProxy::LogoutToBoot() {
    platform::Ref<LogoutProxy> self = this;
    Logout([self] {
        if (self) self->GotoBoot();
    });
}

void LogoutProxy::GotoBoot() {
    ChatRoomDataBaseProxy::DestroyInstanceObject();
    if (FirebaseDatabaseProxy::IsExist()) FirebaseDatabaseProxy::DestroyInstanceObject();
    platform::SceneManager::LoadScene("Boot");
}

void LogoutProxy::LogoutToBootByKick() {
    if (_RpcRequester) _RpcRequester->ShowErrorAndGoToExitRoom(std::string("sleepTooLong"), true);
}
