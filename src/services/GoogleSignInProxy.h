// GoogleSignInProxy: signs the player in with the games platform's account and keeps the account's name,
// id and id token for the "google" log-in. The token is never written to a log.
#pragma once

#include <string>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"

class GoogleSignInProxy : public MonoSingleton<GoogleSignInProxy> {
  public:
    Event<> _OnLoginEvent;     // the sign-in succeeded
    Event<> _OnErrorEvent;     // the sign-in failed
    BoolEvent _OnSupportEvent;  // raised with true when the proxy starts

    const std::string& UserName() const { return _userName; }
    const std::string& GoogleId() const { return _googleId; }
    const std::string& googleId() const { return _googleId; }
    // The kept id token while the platform reports the player signed in, else "".
    std::string Token() const;

    // Activates the games platform, once per run.
    static void Initialize();
    // Takes the account at once when the platform reports the player signed in, else asks it to sign in.
    void GoogleSignIn();
    void GoogleSignOut() {}

  protected:
    void Start() override;

  private:
    void TakeAccount();

    std::string _userName;
    std::string _googleId;
    std::string _token;
    inline static bool _isInit = false;
};
