// FacebookProxy: the wrapper around the social network's log-in. It starts the SDK, runs its log-in with
// read permissions and keeps the social id and access key of the last log-in; logging out clears both.
#pragma once

#include <functional>
#include <string>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"

class FacebookProxy : public MonoSingleton<FacebookProxy> {
  public:
    using FBCancelCallBack = std::function<void()>;

    std::string _fbId;  // social user id of the last log-in; "" at start and after LogOut
    std::string _fbAk;  // its access key

    Event<> _OnFBLogin;    // the SDK log-in succeeded (or the SDK was logged in already)
    Event<> _OnCancelled;  // the SDK log-in failed or was cancelled

    // ---- queries ----
    static bool IsInitialized();
    static bool IsLoggedIn();
    // The SDK's current access token text, "" when there is none.
    static std::string Token();
    // False while the SDK is not initialised, or when it says it is logged in without a token.
    static bool IsInitializeFB();

    // Starts the SDK log-in ("public_profile", "email"); `cancelFun` runs when it fails or is cancelled.
    // Does nothing while the SDK is not initialised; an SDK logged in already reports success at once.
    void Login(FBCancelCallBack cancelFun);
    // Logs the SDK out when it is logged in.
    static void FBLogOut();
    void FBDataClean();
    // Logs out of the social network and forgets the id and the access key.
    void LogOut();

  protected:
    void Start() override;

  private:
    FBCancelCallBack _cancelFun;
};
