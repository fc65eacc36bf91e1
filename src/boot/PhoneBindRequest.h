// Phone binding: PhoneBindRequest checks the typed number and code, sends the two requests and turns the
// server's error codes into texts; PhoneBindManager drives the panel's looks; FeatureMainUI_Setting_PhoneBind
// is the settings row that opens the panel while no phone is verified. The account's phone status goes
// "unverified" → "verifying" (a code was sent) → "verified".
#pragma once

#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ErrorInfo;
class RpcRequester;

namespace platform {
class InputField;
class SceneObject;
class Text;
}  // namespace platform

class PhoneBindRequest : public platform::Component {
  public:
    static constexpr const char* kVerifyPath = "/api/tel/verify";
    static constexpr const char* kInvokePath = "/api/tel/invoke";

    // ---- fields ----
    platform::Ref<platform::Text> _CountryNumber;
    platform::Ref<platform::InputField> _InputCellPhoneNumber;
    platform::Ref<platform::InputField> _InputCertificationCode;
    platform::Ref<RpcRequester> _RpcRequester;  // found on the same object at creation when left empty
    Event<> _OnBindCellPhone;
    Event<> _OnBindCellPhoneFail;
    Event<> _OnBindCertification;
    Event<> _OnBindCertificationFail;
    StringEvent _OnTel;

    // ---- operations called by the scene ----
    void GetCellPhoneCertificationCode();
    void GetCellPhoneCertificationCode(const std::string& tel);
    void CellPhoneCertification();
    void CellPhoneCertification(const std::string& code);

    // The alert text of a failed code request, and of a failed certification.
    static std::string SendErrorText(const ErrorInfo& error);
    static std::string CertificationErrorText(const std::string& code);
    // Whether a failed certification lets the player type the code again (the status stays "verifying").
    static bool KeepsVerifying(const std::string& code) { return code == "009.001" || code == "009.005"; }

  protected:
    void Awake() override;
};

class PhoneBindManager : public platform::Component {
  public:
    Event<> _OnOpenPanel;
    Event<> _OnClosePanel;
    Event<> _OnMessageSendSuccess;
    Event<> _OnMessageSendFail;
    Event<> _OnCodeSendSuccess;
    Event<> _OnCodeSendFail;
    Event<> _OnClickAudio;
    Event<> _OnCloseAudio;
    platform::Ref<platform::SceneObject> _verifyingText;  // shown while a code is pending

    void OpenPanel();
    void ClosePanel() { _OnClosePanel.Invoke(); }
    void CheckIsVerifying();
    void SendMessageSuccess();
    void SendMessageFail();
    void SendCodeSuccess();
    void SendCodeFail();
    void ClickAudio() { _OnClickAudio.Invoke(); }
    void CloseAudio() { _OnCloseAudio.Invoke(); }
};

class FeatureMainUI_Setting_PhoneBind : public platform::Component {
  public:
    Event<> _OpenPhoneBindPanel;
    Event<> _ClosePhoneBindPanel;

    void OpenPhoneBind() { _OpenPhoneBindPanel.Invoke(); }
    void ClosePhoneBind() { _ClosePhoneBindPanel.Invoke(); }
    void CheckPhoneCertifyState();
};
