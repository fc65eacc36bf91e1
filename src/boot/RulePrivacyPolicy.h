// RulePrivacyPolicy: the terms panel of the boot scene. It fetches the addresses of the game regulations,
// privacy clause and terms of service, lets the player read them, and turns the agree or close click into
// the event that continues or cancels the log-in route the player chose. In its "checkdata" mode it
// serves the agreement that the lobby log-in answer asks for.
#pragma once

#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;

struct PolicyWebViewUrl {
    std::string gameRegulations;
    std::string termOfService;
    std::string privacyClause;
};

class RulePrivacyPolicy : public platform::Component {
  public:
    static constexpr const char* kListPath = "/api/useRegulations/list";
    static constexpr const char* kAgreePath = "/api/useRegulations/agree";
    static constexpr const char* kCheckDataMode = "checkdata";

    // ---- fields ----
    platform::Ref<RpcRequester> _RpcRequester;  // found on the same object at creation when left empty
    StringEvent _OnReceiveUrl;                  // the address to show in the panel's page view
    Event<> _OnAgreeClickClick;                 // every agree click outside the "checkdata" mode
    Event<> _OnGlixCreateConfirm;
    Event<> _OnGlixLoginConfirm;
    Event<> _OnPlayNowLoginConfirm;
    Event<> _OnFastLoginConfirm;
    Event<> _OnFBLoginConfirm;
    Event<> _OnAppleLoginConfirm;
    Event<> _OnCheckDataConfirm;
    Event<> _OnGlixCreateCancel;
    Event<> _OnGlixLoginCancel;
    Event<> _OnPlayNowLoginCancel;
    Event<> _OnFastLoginCancel;
    Event<> _OnFBLoginCancel;
    Event<> _OnAppleLoginCancel;
    Event<> _OnCheckDataCancel;
    Event<> _OnCancelBasic;
    StringEvent _OnLoadURL;  // the address of one document to open
    Event<> _OnAgreeSent;    // the server has the agreement: what waited on it may go on
    bool _isCreateAccount = false;
    std::string _loginType;  // "checkdata" in the checkdata mode, else empty
    PolicyWebViewUrl _policyWebViewUrl;

    bool IsCreateAccount() const { return _isCreateAccount; }
    void IsCreateAccount(bool value) { _isCreateAccount = value; }
    // The device-wide log-in type ("glix", "playnow", "fb", "line", "apple", "google").
    std::string LoginType() const;

    // ---- operations called by the scene ----
    void OpenPanel();
    void GetRulePrivacyPolicy();
    void OpenPanelDirectly();
    void GetPrivacyPolicy();
    void GetTermsConditions();
    void LoadGameRegulationsURL();
    void LoadPrivacyClauseURL();
    void LoadTermOfServiceURL();
    void ButtonAgreeClick();
    void ButtonCloseClick();
    void SendAgree();

    // Takes the addresses of an address answer (each when it is a text) and shows the terms of service.
    void OnPolicyAnswer(const platform::Json& answer);

  protected:
    void Awake() override;
};
