// AppleLoginProxy: Sign in with Apple for the "apple" log-in. It keeps the user id, authorization code
// and identity token of the last successful sign-in for the log-in request; none of them is logged.
#pragma once

#include <string>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"

class AppleLoginProxy : public MonoSingleton<AppleLoginProxy> {
  public:
    struct AppleSingInData {
        std::string userId;
        std::string authorizationCode;
        std::string identityToken;
    };

    Event<> _OnLoginEvent;      // the sign-in gave a credential
    Event<> _OnErrorEvent;      // the sign-in failed or gave no credential
    BoolEvent _OnSupportEvent;  // whether the platform has Sign in with Apple; raised when the scene starts

    const std::string& UserId() const { return _appleSingInData.userId; }
    const std::string& AuthorizationCode() const { return _appleSingInData.authorizationCode; }
    const std::string& IdentityToken() const { return _appleSingInData.identityToken; }

    // Asks for a log-in with the Apple ID (full name and e-mail). Without platform support it fails.
    void SignInWithApple();

  protected:
    void Start() override;

  private:
    AppleSingInData _appleSingInData;
    bool _hasManager = false;
};
