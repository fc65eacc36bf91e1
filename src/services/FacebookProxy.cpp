/*
 * Passes log-in calls to the platform's current social SDK and reports the outcome through events.
 * Start has to bring the SDK up first, because Login returns without raising an event until it is
 * initialised. A successful log-in fills the id and key before _OnFBLogin is raised, so listeners
 * can read them.
 */
#include "services/FacebookProxy.h"

#include "foundation/core/Debug.h"
#include "platform/services/SocialLogin.h"

namespace {

platform::services::SocialSdk& FacebookSdk() {
    return platform::services::SocialSdk::Current();
}

}  // namespace

void FacebookProxy::Start() {
    if (FacebookSdk().IsInitialized()) {
        FacebookSdk().ActivateApp();
    } else {
        // Activation waits for the init callback here, since the SDK is not yet up when Init is
        // called.
        FacebookSdk().Init([] { FacebookSdk().ActivateApp(); });
    }
}

bool FacebookProxy::IsInitialized() {
    return FacebookSdk().IsInitialized();
}

bool FacebookProxy::IsLoggedIn() {
    return FacebookSdk().IsLoggedIn();
}

std::string FacebookProxy::Token() {
    auto token = FacebookSdk().CurrentAccessToken();
    return token ? token->tokenString : std::string();
}

bool FacebookProxy::IsInitializeFB() {
    if (!IsInitialized()) return false;
    // Initialised and logged out gives true; logged in with an empty token gives false.
    return !(IsLoggedIn() && Token().empty());
}

void FacebookProxy::Login(FBCancelCallBack cancelFun) {
    _cancelFun = std::move(cancelFun);
    if (!IsInitialized()) return;
    if (IsLoggedIn()) {
        _OnFBLogin.Invoke();
        return;
    }
    // The SDK may answer after this component is gone, so the callback holds a Ref and tests it
    // before use.
    platform::Ref<FacebookProxy> self = this;
    FacebookSdk().LogInWithReadPermissions(
        {"public_profile", "email"}, [self](const platform::services::SocialLoginResult& result) {
            if (!self) return;
            if (!result.error.empty() || result.cancelled || !result.accessToken) {
                if (!result.error.empty()) Debug::LogWarning("[FacebookProxy] log-in failed: " + result.error);
                self->_OnCancelled.Invoke();
                // Tested again because an _OnCancelled listener may have destroyed the component.
                if (self && self->_cancelFun) self->_cancelFun();
                return;
            }
            self->_fbAk = result.accessToken->tokenString;
            self->_fbId = result.accessToken->userId;
            self->_OnFBLogin.Invoke();
        });
}

void FacebookProxy::FBLogOut() {
    if (FacebookSdk().IsLoggedIn()) FacebookSdk().LogOut();
}

void FacebookProxy::FBDataClean() {
    _fbId.clear();
    _fbAk.clear();
}

void FacebookProxy::LogOut() {
    FBLogOut();
    FBDataClean();
}
