/*
 * Signs in through the platform's games service and copies the account into the proxy. Both ways
 * in, already signed in or freshly authenticated, end in TakeAccount, which raises the log-in
 * event.
 */
#include "services/GoogleSignInProxy.h"

#include "platform/core/Log.h"
#include "platform/services/SocialLogin.h"

namespace {

platform::services::GamesSignIn& GoogleGames() {
    return platform::services::GamesSignIn::Current();
}

}  // namespace

void GoogleSignInProxy::Start() {
    _OnSupportEvent.Invoke(true);
    Initialize();
}

void GoogleSignInProxy::Initialize() {
    // The flag is static, so a proxy created later in the same run does not activate the platform
    // again.
    if (_isInit) return;
    _isInit = true;
    GoogleGames().Activate(true);
}

std::string GoogleSignInProxy::Token() const {
    return GoogleGames().IsAuthenticated() ? _token : std::string();
}

void GoogleSignInProxy::GoogleSignIn() {
    if (GoogleGames().IsAuthenticated()) {
        TakeAccount();
        return;
    }
    platform::Ref<GoogleSignInProxy> self = this;
    GoogleGames().Authenticate([self](bool success) {
        if (!self) return;
        if (success) {
            self->TakeAccount();
            return;
        }
        platform::Log::Error("[Error] GoogleSignInProxy google login fail");
        self->_OnErrorEvent.Invoke();
    });
}

void GoogleSignInProxy::TakeAccount() {
    _userName = GoogleGames().UserName();
    _googleId = GoogleGames().UserId();
    _token = GoogleGames().IdToken();
    // Raised last, so listeners already read the new name, id and token.
    _OnLoginEvent.Invoke();
}
