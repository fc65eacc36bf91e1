// Bootstraper: drives the boot scene from the first frame to the hand-off into the lobby, the rookie
// tutorial or the game the player left. Each step raises an event that the scene connects to the
// component doing the work, then waits (a timed routine polled once per frame) for the flag that the
// working component's done event sets. After the server log-in it sends the lobby log-in itself, spreads
// the answer over the player state, waits for the first-nickname, terms and announcement panels and
// routes the player.
#pragma once

#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class CheckVertivication;
class ErrorInfo;
class RpcRequester;

class Bootstraper : public platform::Component {
  public:
    static constexpr const char* kLobbyLoginPath = "/api/lobby/login";
    // How long the log-in waits for the push token before it warns about the network.
    static constexpr float kPushTokenWaitSeconds = 5.0f;

    // ---- fields ----
    platform::Ref<RpcRequester> _requester;  // found on the same object at creation when left empty
    Event<> _OnCatalogsUpdate;
    Event<> _OnHackerEvent;
    Event<> _OnStartGameEvent;
    Event<> _BootChooseServerPanel;
    Event<> _BootChooseBundlePanel;
    Event<> _OnGetCountryCode;
    Event<> _OnGateList;
    StringEvent _OnSharedInformation;
    Event<> _OnInit;
    Event<> _OnInitDone;
    Event<> _OnInitStart;
    Event<> _OnWaitGoToLobby;
    Event<> _OnSavePushToken;
    Event<> _OnSaveTopic;
    Event<> _OnGoToLobby;
    Event<> _OnGoToRookie;
    Event<> _MachinEntry;
    Event<> _OnTableRoomEntry;
    Event<> _OnFishMachineEntry;
    Event<> _OnFirstLogin;
    Event<> _OnAlreadyLogin;
    StringStringEvent _OnNeedToAgree;
    StringEvent _OnIsFirstLogin;
    Event<> _OnPreLoadRookieEvent;
    Event<> _OnNoWaitGoToLobby;
    bool _IsHackerInit = false;
    bool _IsCatalogsInit = false;
    bool _IsInit = false;
    bool _IsCheckCountry = false;
    bool _IsNotMaintain = false;
    bool _IsStart = false;
    bool _IsGateSelect = false;
    bool _IsBundleSelect = false;
    bool _IsLogin = false;
    bool _IsFBLogin = false;
    bool _IsLineLogin = false;
    bool _IsAppleLogin = false;
    bool _IsGoogleLogin = false;
    bool _IsSelectLogin = false;
    platform::Coroutine _Coroutine;
    platform::Ref<CheckVertivication> _CheckVertivication;

    // ---- flags set by the working components' done events ----
    void IsCatalogsInit() { _IsCatalogsInit = true; }
    void IsCheckCountry() { _IsCheckCountry = true; }
    void IsStart() { _IsStart = true; }
    void IsNotMaintain() { _IsNotMaintain = true; }
    void IsInit() { _IsInit = true; }
    void IsSelectLogin() { _IsSelectLogin = true; }
    void IsLogin() { _IsLogin = true; }
    void IsFBLogin() { _IsFBLogin = true; }
    void IsLineLogin() { _IsLineLogin = true; }
    void IsAppleLogin() { _IsAppleLogin = true; }
    void IsGoogleSignIn() { _IsGoogleLogin = true; }
    void IsGateSelect() { _IsGateSelect = true; }
    void IsBundleSelect() { _IsBundleSelect = true; }
    void IsHackerInit() { _IsHackerInit = true; }

    // ---- operations ----
    void LobbyLogin();
    void LobbyLoginDirectly() { _OnWaitGoToLobby.Invoke(); }
    void BootGoToWhere();
    void RemoveLogin();
    void CancelFBLogin() { RemoveLogin(); }
    void CancelAppleLogin() { RemoveLogin(); }
    void CancelGoogleLogin() { RemoveLogin(); }
    void CancelFBBind();
    void ReStart();

    // ---- the request, its answer and the analytics value ----
    // The analytics value of a log-in type ("" for a type none of the six).
    static std::string LoginAnalyticsValue(const std::string& loginType);
    // The lobby log-in body: "ip" (left out when empty), "mobileModel", "osVersion".
    static platform::Json LobbyLoginBody(const std::string& ip);
    // Spreads a lobby log-in answer over the player state and starts the post-log-in panels.
    void OnLobbyLoginAnswer(const platform::Json& answer);

  protected:
    void Awake() override;
    void Start() override;

  private:
    platform::Routine BootSequence();
    platform::Routine _LoginAccount();
    platform::Routine _LoginProcess(std::string url, std::string loginType, std::string nickName);
    platform::Routine WarnWithoutPushToken();
    void OnLobbyLoginError(const ErrorInfo& error);

    platform::Coroutine _boot;
};
