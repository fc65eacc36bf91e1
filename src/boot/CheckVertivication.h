// CheckVertivication: the start-up requests of the account, sent through the requester on its own scene
// object: the device registration (the first account token, the announcement and the urgent board) and
// the server log-in (the uid, fresh tokens, the realtime-database topics and the new-player gift), the
// own-account requests (creation with its input checks, password recovery, phone verification, the
// captcha picture), the two log-outs and the reset. It holds the flags on which the boot driver waits for
// the first-nickname panel, the terms agreement and the announcement board.
//
// Every answer key is read only when present and of its kind; what is missing keeps what was held.
#pragma once

#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class ErrorInfo;
class RpcRequester;

class CheckVertivication : public platform::Component {
  public:
    static constexpr const char* kDeviceRegPath = "/api/device/reg";
    static constexpr const char* kLoginPath = "/api/auth/login";
    static constexpr const char* kCreatePath = "/api/register/create";
    static constexpr const char* kForgotPath = "/api/forgot/apply";
    static constexpr const char* kTelVerifyPath = "/api/tel/verify";
    static constexpr const char* kTelInvokePath = "/api/tel/invoke";
    static constexpr const char* kLogoutPath = "/api/auth/logout";
    static constexpr const char* kCaptchaPath = "/api/captcha/get";
    // The log-in refusal of a server too busy to register.
    static constexpr const char* kRegisterBusyCode = "003.008";

    // ---- fields ----
    platform::Ref<RpcRequester> _RpcRequester;  // found on the same object at creation when left empty
    Event<> _OnInitStart;
    Event<> _OnInitReg;
    Event<> _OnAPIError;
    Event<> _OnLoginSuccess;
    Event<> _OnLoginFail;
    Event<> _OnLogoutSuccess;
    Event<> _OnForgetAccountPass;
    Event<> _OnReInput;
    Event<> _OnCreateAccount;
    Event<> _OnCreateAccountSuccess;
    Event<> _OnCreateAccountFail;
    StringEvent _OnCodeUpdate;
    StringEvent _OnAccouncementMessage;
    StringEvent _OnBoardMessage;
    StringEvent _OnServiceConnect;
    Event<> _OnAuthLogin;
    Event<> _OnAuthLoginFail;
    Event<> _OnReceiveForgetMessage;
    Event<> _OnFBNewbieReceive;
    bool _IsReg = false;
    bool _IsStart = true;
    bool _IsChkMxid = false;
    bool isFirstLogin = false;
    bool isNeedToAgree = false;
    bool IsShowAnnouncement = false;
    // The inviter id sent with the log-in when the invite-link service holds none ("" for none).
    std::string invitedSessionId;
    // The inviter id of the invite link that opened the app, else invitedSessionId.
    std::string InviterId() const;

    bool IsReg() const { return _IsReg; }
    bool IsInitStart() const { return _IsStart; }
    bool IsChkMxid() const { return _IsChkMxid; }

    // ---- requests ----
    void InitReg();
    void UrgentAnnouncementClick();
    void InitLogin(bool fastLogin);
    bool CheckLoginInputInfo();
    void CreateAccount();
    bool CheckCreateAccountInputInfo();
    void ForgetAccountPass(const std::string& type, const std::string& tel);
    void MessageVerify();
    void CheckMessageVerify();
    void Logout();
    void AccountLogOut();
    void GetVerifyCode();
    static std::string BuildImgUrl(const std::string& url, const std::string& code);
    void CleanData();

    // ---- pieces of the requests ----
    // The registration body.
    static platform::Json RegistrationBody();
    // The log-in body of a log-in type.
    static platform::Json LoginBody(const std::string& loginType, bool fastLogin, const std::string& invitedSessionId);
    // "+0800", "-0530": the sign and hours, then the absolute minutes of an offset in minutes.
    static std::string TimezoneText(int64_t offsetMinutes);
    // The token keys of an answer, each applied when present.
    static void ApplyTokenFields(const platform::Json& answer);
    // The realtime-database topics ("realtimeDbTopic", a missing topic empty) and the lobby chat channels
    // ("lobbyAllChannels", replacing the list) of an answer, each applied when present and saved at once.
    static void ApplyRealtimeTopics(const platform::Json& answer);

  protected:
    void Awake() override;

  private:
    RpcRequester* Requester();
    void OnRegAnswer(const platform::Json& answer);
    void OnLoginAnswer(const platform::Json& answer);
    void OnLoginError(const ErrorInfo& error);
    // The registration or the log-in ended without an answer (refused, settled by the request layer, or
    // its reading failed partway): the error scene, whose way leads back to the boot.
    void StartAgainUnanswered(const char* path);
};
