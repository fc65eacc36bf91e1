// The social log-ins: the social network's SDK (log-in with read permissions, the access token and its
// user id, log-out, the invite dialog, graph queries such as "/me/friends", the app-activation event), the
// games platform's sign-in (user name, user id, id token) and Sign in with Apple (user id, authorization
// code, identity token). Every callback comes on the main thread.
//
// Local stand-ins (script documents: "SocialSdk", "GamesSignIn", "AppleSignIn"):
// - SocialSdk: "Init" (an answer initialises the SDK, the default), "LogIn" (an answer, the default, logs
//   in; {"userId": ...} picks the user; a failure is an error with its text; a cancel is a cancelled
//   log-in), "AppRequest" (an answer is {"request": id}), "API" (an answer is the graph result, by default
//   {"data": []} for "/me/friends"; a failure is an error). The access token comes from the stand-in
//   server when one is set (SetServer: "/api/standin/social/issue", which can check it later), else is
//   made here.
// - GamesSignIn: "Authenticate" (an answer {"userName", "userId", "idToken"} signs in; the default is a
//   player of its own; a failure or cancel fails).
// - LineLogin: "LogIn" (an answer, the default, signs in; {"userId": ...} picks the user; a failure is an
//   error; a cancel is a cancelled sign-in). The access token comes from the stand-in server when one is
//   set ("/api/standin/social/issue" with the network "line"), else is made here.
// - AppleSignIn: "LogIn" (an answer {"userId", "authorizationCode", "identityToken"} succeeds; an answer
//   {"credential": false} succeeds without a credential; a failure is an error). Supported on iPhones
//   unless set otherwise (setSupported).
// No token or code is recorded: the record redacts them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ServiceStandIn.h"

namespace platform {
class HttpRequest;
}

namespace platform::services {

// ---- the social network's SDK ----

struct SocialAccessToken {
    std::string tokenString;
    std::string userId;
    std::vector<std::string> permissions;
};

struct SocialLoginResult {
    std::string error;  // empty unless the log-in failed
    bool cancelled = false;
    std::optional<SocialAccessToken> accessToken;  // set on success
};

struct SocialGraphResult {
    std::string error;      // empty unless the query failed
    std::string rawResult;  // the answer's JSON text
};

class SocialSdk {
  public:
    virtual ~SocialSdk() = default;
    static SocialSdk& Current();

    virtual bool IsInitialized() const = 0;
    // Initialises the SDK; `done` runs once it is.
    virtual void Init(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    // The current access token; none when logged out.
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          std::function<void(const SocialLoginResult&)> done) = 0;
    virtual void LogOut() = 0;
    // The invite dialog; `done` (may be empty) gets the result's text.
    virtual void AppRequest(std::string message, std::string title, std::function<void(const std::string&)> done) = 0;
    // A graph query ("GET", "/me/friends").
    virtual void API(std::string query, std::string method, std::function<void(const SocialGraphResult&)> done) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

class SocialSdkStandIn : public SocialSdk, public ServiceStandIn {
  public:
    SocialSdkStandIn();
    ~SocialSdkStandIn() override;
    static SocialSdkStandIn& Current();

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> done) override;
    void ActivateApp() override;
    bool IsLoggedIn() const override { return loggedIn_; }
    std::optional<SocialAccessToken> CurrentAccessToken() const override;
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(const SocialLoginResult&)> done) override;
    void LogOut() override;
    void AppRequest(std::string message, std::string title, std::function<void(const std::string&)> done) override;
    void API(std::string query, std::string method, std::function<void(const SocialGraphResult&)> done) override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;

    // ---- the stand-in's side ----
    // The stand-in server's address; log-ins then get their tokens from it.
    void SetServer(std::string baseUrl) { server_ = std::move(baseUrl); }
    // Sets the SDK's state directly (a log-in kept from an earlier run; an empty token is a broken one).
    void SetLoggedIn(SocialAccessToken token);
    bool advertiserTracking() const { return advertiserTracking_; }

  private:
    void LoggedIn(SocialAccessToken token, std::function<void(const SocialLoginResult&)> done);

    bool initialized_ = false;
    bool loggedIn_ = false;
    bool advertiserTracking_ = false;
    SocialAccessToken token_;
    std::string server_;
    int issued_ = 0;
    std::vector<std::unique_ptr<HttpRequest>> requests_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// ---- the games platform ----

class GamesSignIn {
  public:
    virtual ~GamesSignIn() = default;
    static GamesSignIn& Current();

    // Makes the games platform the app's social platform.
    virtual void Activate(bool debugLog) = 0;
    virtual bool IsAuthenticated() const = 0;
    // The platform's sign-in; `done` gets whether it succeeded.
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    virtual std::string UserName() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string IdToken() const = 0;
};

class GamesSignInStandIn : public GamesSignIn, public ServiceStandIn {
  public:
    GamesSignInStandIn();
    ~GamesSignInStandIn() override;
    static GamesSignInStandIn& Current();

    void Activate(bool debugLog) override;
    bool IsAuthenticated() const override { return authenticated_; }
    void Authenticate(std::function<void(bool success)> done) override;
    std::string UserName() const override { return userName_; }
    std::string UserId() const override { return userId_; }
    std::string IdToken() const override { return authenticated_ ? idToken_ : std::string(); }

    // The platform signs the player out on its own (another account, revoked access).
    void SignOut() { authenticated_ = false; }
    int activations() const { return activations_; }

  private:
    bool authenticated_ = false;
    int activations_ = 0;
    std::string userName_, userId_, idToken_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// ---- the LINE sign-in ----

class LineLogin {
  public:
    virtual ~LineLogin() = default;
    static LineLogin& Current();

    // Signs in with LINE; `done` gets the result (the access token on success).
    virtual void LogIn(std::function<void(const SocialLoginResult&)> done) = 0;
    // The access token of the last sign-in; none when signed out.
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
    virtual void LogOut() = 0;
};

class LineLoginStandIn : public LineLogin, public ServiceStandIn {
  public:
    LineLoginStandIn();
    ~LineLoginStandIn() override;
    static LineLoginStandIn& Current();

    void LogIn(std::function<void(const SocialLoginResult&)> done) override;
    std::optional<SocialAccessToken> CurrentAccessToken() const override { return token_; }
    void LogOut() override;
    void SetServer(std::string baseUrl) { server_ = std::move(baseUrl); }

  private:
    std::optional<SocialAccessToken> token_;
    std::string server_;
    int issued_ = 0;
    std::vector<std::unique_ptr<HttpRequest>> requests_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// ---- Sign in with Apple ----

struct AppleCredential {
    std::string userId;
    std::vector<uint8_t> authorizationCode;  // ASCII bytes
    std::vector<uint8_t> identityToken;      // ASCII bytes
};

class AppleSignIn {
  public:
    virtual ~AppleSignIn() = default;
    static AppleSignIn& Current();

    virtual bool IsSupported() const = 0;
    // Asks for a log-in with the Apple ID (with the full name and e-mail address when asked). `success`
    // gets the credential (none when the platform gave none); `error` its text.
    virtual void LoginWithAppleId(bool fullName, bool email,
                                  std::function<void(const std::optional<AppleCredential>&)> success,
                                  std::function<void(const std::string&)> error) = 0;
};

class AppleSignInStandIn : public AppleSignIn, public ServiceStandIn {
  public:
    AppleSignInStandIn();
    ~AppleSignInStandIn() override;
    static AppleSignInStandIn& Current();

    bool IsSupported() const override;
    void LoginWithAppleId(bool fullName, bool email, std::function<void(const std::optional<AppleCredential>&)> success,
                          std::function<void(const std::string&)> error) override;
    void setSupported(bool supported) { supported_ = supported; }

  private:
    std::optional<bool> supported_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::services
