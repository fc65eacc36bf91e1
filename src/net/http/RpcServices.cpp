/*
 * Forwards the request layer's calls to services that may or may not be present in the current
 * scene. Nothing is cached here: a service is looked up again on every call, so one that appears
 * or goes away between two calls is noticed. Getters fall back to a default and setters drop their
 * value when the service is absent. Scene changes try the path router first and load the scene
 * directly only if it did not take the command.
 */
#include "net/http/RpcServices.h"

#include "content/AssetBundleUrl.h"
#include "content/MultilanguageManager.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/GameIdleProxy.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/state/SystemProxy.h"
#include "foundation/state/VexloPlatform.h"
#include "foundation/state/WaitRpcProxy.h"
#include "lobby/CallerProxy.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "services/FirebaseAnalyticsManager.h"
#include "services/push/LocalPushProxy.h"

namespace rpc_services {

namespace {

// Null means there is no instance right now, so test the result before use and don't keep it
// beyond the call.
SystemProxy* System() {
    return SystemProxy::IsExist() ? SystemProxy::Instance() : nullptr;
}
PlayerProxy* Player() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
}
SharedInformationProxy* Shared() {
    return SharedInformationProxy::IsExist() ? SharedInformationProxy::Instance() : nullptr;
}
WindowManager* Windows() {
    return WindowManager::IsExist() ? WindowManager::Instance() : nullptr;
}

constexpr const char* kBootScene = "Boot";

}  // namespace

// ---- text table ----

std::string Text(std::string_view key) {
    return MultilanguageManager::GetMultiLanguageData(std::string(key));
}

// ---- tokens ----

std::string AccountToken() {
    return System() ? System()->_GlixToken() : std::string();
}
std::string GameToken() {
    return System() ? System()->_GlixGameToken() : std::string();
}
std::string RefreshToken() {
    return System() ? System()->_RefreshToken() : std::string();
}

void SetAccountToken(const std::string& token) {
    // Without a SystemProxy the token is lost, not queued: a later AccountToken() answers "" until
    // it is set again.
    if (System()) System()->_GlixToken(token);
}
void SetGameToken(const std::string& token) {
    if (System()) System()->_GlixGameToken(token);
}
void SetRefreshToken(const std::string& token) {
    if (System()) System()->_RefreshToken(token);
}

float ExpireTime() {
    return System() ? System()->ExpireTime() : 0.0f;
}
void SetExpireTime(float seconds) {
    if (System()) System()->ExpireTime(seconds);
}
float TokenExpireEachTime() {
    // Unlike the other getters, the fallback is not empty: a token arriving while no SystemProxy
    // exists still gets 300 seconds, not a life of zero.
    return System() ? System()->TokenExpireEachTime() : 300.0f;
}

void DeleteServiceToken() {
    if (System()) System()->DeleteServiceToken();
}
void DeleteServiceData() {
    if (System()) System()->DeleteServiceData();
}

// ---- request facts ----

std::string LanguageCode() {
    return System() ? System()->LanguageCode() : std::string();
}
std::string CountryCode() {
    if (!System()) return {};
    // With an empty first code and "TW" as backup the result is "TW"; if both are empty, so is the
    // result.
    return System()->CountryCode().empty() ? System()->CountryCodeBackup() : System()->CountryCode();
}
std::string IpAddr() {
    return System() ? System()->IpAddr() : std::string();
}
std::string PlatformCode() {
    return RozirErazu::VexloPlatform::PlatformCode();
}
std::string SpecificUri() {
    return Shared() ? Shared()->SpecificUri() : std::string();
}
std::string RpcServerString() {
    return Shared() ? Shared()->RpcServerString() : std::string();
}
std::string GameEndPoint() {
    return Player() ? Player()->GameEndPoint() : std::string();
}

// Tells a missing service from an empty value, since AccountToken() answers "" in both cases.
bool SystemExists() {
    return SystemProxy::IsExist();
}
std::string AssetBundleSource() {
    return AssetBundleUrl::Bundle;
}

// ---- player state ----

void ResetPlayerData() {
    if (Player()) Player()->ResetPlayerData();
}
void ClearAlreadyLogin() {
    if (Player()) Player()->AlreadyLogin(false);
}
void ClearPlayerCache() {
    if (Player()) Player()->ClearCache();
}

// ---- dialogs ----

void Alert(const std::string& content, const std::string& btnName, std::function<void()> next) {
    // Without a window manager, next is dropped and never runs, so work that must happen cannot
    // depend on it alone.
    if (WindowManager* windows = Windows()) windows->Alert(content, btnName, std::move(next));
}

void Confirm(const std::string& content, const std::string& btnName, const std::string& btnName2,
             std::function<void()> next, std::function<void()> next2) {
    if (WindowManager* windows = Windows())
        windows->Confirm(content, btnName, btnName2, std::move(next), std::move(next2));
}

// ---- routes ----

namespace {

// The path router, when the scene has one that takes commands; otherwise the scene is loaded here as the
// router would.
template <class Router = CallerProxy>
bool Route(const std::string& command) {
    // The check works because Router is a template parameter: if the class has no
    // Analysis(command), this block is discarded instead of failing to compile, and Route answers
    // false.
    if constexpr (requires(Router & router) { router.Analysis(command); }) {
        if (Router::IsExist()) {
            Router::Instance()->Analysis(command);
            // True means the command was handed over, not that a scene has changed.
            return true;
        }
    }
    return false;
}

}  // namespace

void GoToErrorScene() {
    if (Route("/exitroom")) return;
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    // Keeps a second failure from reloading the error scene while it is already active. This holds
    // for the direct load only; the router gets the command each time.
    if (active && active->name() == "ExitRoom") return;
    platform::SceneManager::LoadScene("ExitRoom");
}

void RestartAtBoot() {
    if (!Route("/")) LoadBootScene();
}

void LoadBootScene() {
    platform::SceneManager::LoadScene(kBootScene, platform::LoadSceneMode::Single);
}

void CancelLocalPushes() {
    if (LocalPushProxy::IsExist()) LocalPushProxy::Instance()->CancelPush();
}

// ---- analytics and answer watchers ----

void SendLogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    FirebaseAnalyticsManager::SendLogEvent(name, parameters);
}

void AnswerArrived(const std::string& path) {
    // The two watchers are checked separately, so a missing idle watch does not keep the path from
    // the wait check.
    if (GameIdleProxy::IsExist()) GameIdleProxy::Instance()->UpdateIdelTime(path);
    if (WaitRpcProxy::IsExist()) WaitRpcProxy::Instance()->ChkWaitRpcInfo(path);
}

}  // namespace rpc_services
