// FacebookProxy: the one wrapper around the social network's SDK. It starts the SDK, runs its log-in with
// read permissions and keeps the social id and access key it returns, reports the outcome through typed
// events, logs the account out, and carries the server log-in by social id with its account change and
// disconnect requests. The access key is a secret: it goes only into the log-in requests, never to a
// log, the crash reports or the progress texts of _OnToken.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"
#include "platform/services/Purchases.h"
#include "services/social_network/FacebookLoginInfo.h"

class FacebookProxy : public MonoSingleton<FacebookProxy> {
  public:
    using FBCancelCallBack = std::function<void()>;

    struct StatusLoginEvent {
        std::string State;
        FacebookLoginInfoEvent OnEvent;
    };

    static constexpr const char* kLoginPath = "lobby.doFBLogin";
    static constexpr const char* kLoginChangePath = "lobby.doFBLoginChange";
    static constexpr const char* kUnConnectPath = "setting.unConnect";

    std::string _fbId;  // social user id of the last log-in; "" at start and after LogOut
    std::string _fbAk;  // its access key
    FBCancelCallBack _cancelFun;
    std::string _titleStr = "Invite Friends";
    std::vector<StatusLoginEvent> _StateLoginEvent;  // editor data
    Event<> _OnFBLogin;
    Event<> _OnCancelled;
    FacebookLoginErrEvent _OnFBLoginErrEvent;
    FacebookLoginChgEvent _OnFBLoginChgEvent;
    FacebookLogoutEvent _OnFBLogoutEvent;
    StringEvent _OnToken;  // progress texts

    // ---- queries ----
    static bool IsInitialized();
    static bool IsLoggedIn();
    // The SDK's current access token text, "" when there is none.
    static std::string Token();
    static std::string Id();
    // False while the SDK is not initialised, or when it says it is logged in without a token.
    static bool IsInitializeFB();
    std::string FBLoginState() const;
    void FBLoginState(const std::string& name);

    // ---- log-in and log-out ----
    void Login(FBCancelCallBack cancel);
    static void FBLogOut();
    void FBDataClean();
    void LogOut();
    // Ends the player's presence on the device: reminders, stored records, tokens.
    void FBDisconnect();
    void ClickLogout();

    // ---- the server log-in by social id ----
    void doFBLoginAPI(const std::string& status, const std::string& fbId, const std::string& fbAk);
    void LoginChg();
    // The answers' handling, also reached by tests.
    void OnLoginAnswer(const std::string& status, const platform::Json& answer);
    void OnLoginChangeAnswer(const platform::Json& answer);

    // ---- app events ----
    // Sends an app event with its parameters given as key and value in turn; an odd count is an error
    // and sends nothing, and nothing is sent while the SDK is not initialised or no one is logged in.
    // The values keep their kinds (texts, integers, booleans, doubles).
    static void FBEvent(const std::string& eventName, float valueToSum, const std::vector<platform::Json>& list);
    // Sends the event with the given parameter set, whoever is logged in (the SDK must be initialised).
    struct ParameterSet {
        ParameterSet() = default;  // not an aggregate: a braced list of pairs means the pair form
        platform::Json set = platform::Json::object();
    };
    static void FBEvent(const std::string& eventName, float valueToSum, const ParameterSet& detailEventDic);
    // A purchase event: the amount, its currency and the pairs (as FBEvent's); only when logged in.
    static void FBLogPurchase(float valueToSum, const std::string& code, const std::vector<platform::Json>& list);
    // A store product's purchase: its price, its currency ("NT" is sent as "TWD") and the parameters
    // "fb_platform", "mygame_purchased_item" and "purchase_currency".
    static void FBLogPurchase(const platform::services::Product& product);
    // The parameter set of key and value pairs; nothing for an odd count (the error is logged).
    static std::optional<platform::Json> PairsOf(const char* caller, const std::vector<platform::Json>& list);

    // ---- other operations ----
    // Scene entry kept for the scene data; the access token is never handed out (not to _OnToken either).
    void Initialize();
    void ChangeName();
    void Invite();
    void SetAdvertiserTrackingEnabled(bool enabled);

    // ---- developer operations ----
    void LoginTest();
    void LogoutTest();
    void SendFBMessage();
    void GetAllFriendsDone(const std::string& error, const std::string& rawResult);

  protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

  private:
    bool _ResultSuccess(const std::string& error, bool cancelled);
    void StartSdk();
    void RaiseCurrentState(const FacebookLoginInfo& info);
    int _currentState = -1;  // index into _StateLoginEvent; none at start
};
