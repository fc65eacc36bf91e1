// AccountBind: the account requests of the settings menu: linking the account to Facebook or LINE,
// changing the bound phone in two steps (code, then certification) and changing the own-account password.
// One busy mark per request family; a second call of a family while its mark is set does nothing. The
// settings rows below prepare and check these requests and show the link state.
//
// A binding sends only the access token of a sign-in that just succeeded: without one, nothing is sent.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class RpcRequester;

namespace platform {
class InputField;
class SceneObject;
class Text;
}  // namespace platform

class AccountBind : public platform::Component {
  public:
    static constexpr const char* kBindPath = "/api/me/bindAccount";
    static constexpr const char* kTelVerifyPath = "/api/tel/verify";
    static constexpr const char* kTelInvokePath = "/api/tel/invoke";
    static constexpr const char* kUpdatePwdPath = "/api/player/updatePwd";

    // ---- fields ----
    platform::Ref<RpcRequester> _RpcRequester;  // found on the same object at creation when left empty
    Event<> _OnBindFB;
    Event<> _OnBindLine;
    Event<> _OnChangePhone;
    LongEvent _OnChangePhoneCertification;  // the time from which the phone may change again
    Event<> _OnChangePW;

    // ---- operations called by the scene ----
    void BindFaceBook();
    void BindLine();
    void GetChangePhoneCode(const std::string& tel);
    void ChangePhoneCertification(const std::string& code);
    void ChangePW(const std::string& oldP, const std::string& newP, const std::string& checkNewP);
    void CancelFBBind();
    void TestFBBind();

    // Applies a Facebook binding answer: the gold it gives (none when absent), the link, the prompt.
    void OnBindFBAnswer(const platform::Json& answer);
    bool IsBinding() const { return _bindMark; }
    bool IsChangingPhone() const { return _phoneMark; }
    bool IsChangingPW() const { return _pwMark; }

  protected:
    void Awake() override;

  private:
    platform::Routine BindFaceBookRoutine();
    void SendBind(const std::string& type, const std::string& token);

    bool _bindMark = false;
    bool _phoneMark = false;
    bool _pwMark = false;
    platform::Coroutine _bindRoutine;
};

class FeatureMainUI_Setting_Facebook : public platform::Component {
  public:
    Event<> FacebookDidntBind;
    Event<> FacebookBind;
    Event<> FacebookOriginBind;

    void CheckFacebookState();
    void FacebookState(bool isConnected);
};

class FeatureMainUI_Setting_Line : public platform::Component {
  public:
    Event<> LineBind;
    Event<> LineDidntBind;

    void CheckLineState();
    void LineState(bool isConnected);
};

class FeatureMainUI_Setting_ChangePhone : public platform::Component {
  public:
    Event<> _OpenChangePhonePanel;
    Event<> _CloseChangePhonePanel;
    StringEvent _SendChangePhoneNum;  // the certification code
    StringEvent _GetChangePhoneCode;  // the full new phone number
    platform::Ref<platform::Text> _CountryNumber;
    platform::Ref<platform::InputField> _ChangePhoneNumerText;
    platform::Ref<platform::InputField> _ChangePhoneCodeText;

    void OpenChangePhonePanel();
    void CloseChangePhonePanel() { _CloseChangePhonePanel.Invoke(); }
    void CheckChangePhoneState();
    void GetChangePhoneNum();
    void SendChangePhoneNum();
    void ChangePhoneNumSucceed(int64_t nextUpdateTelTime) { (void)nextUpdateTelTime; }
};

class TrippleStringEvent : public Event<std::string, std::string, std::string> {};

class FeatureMainUI_Setting_ChangePW : public platform::Component {
  public:
    Event<> _OpenChangePWPanel;
    Event<> _CloseChangePWPanel;
    TrippleStringEvent _SendChangePW;
    platform::Ref<platform::InputField> _OldPWInputField;
    platform::Ref<platform::InputField> _NewPWInputField;
    platform::Ref<platform::InputField> _ComfirmPWInputField;
    platform::Ref<platform::SceneObject> _PWComfirmSame;
    platform::Ref<platform::SceneObject> _PWComfirmNotSame;

    void OpenPWPanel();
    void Initial();
    void ClosePWPanel() { _CloseChangePWPanel.Invoke(); }
    void CheckPassWordSame();
    void CheckChangePWState();
    void SendChangePW();
};
