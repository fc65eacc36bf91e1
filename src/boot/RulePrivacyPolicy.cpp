/*
 * Shows the terms and translates one click into the event of the log-in route in use. OpenPanel
 * fetches the document addresses, OnPolicyAnswer keeps them for the Load methods, and the two
 * button handlers pick a route from the device-wide log-in type, the create-account flag and the
 * mode set by OpenPanelDirectly. Agreement is reported to the server separately, and the route
 * does not wait for it.
 */
#include "boot/RulePrivacyPolicy.h"

#include "boot/AccountPanelSupport.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"

using platform::Json;

void RulePrivacyPolicy::Awake() {
    if (!_RpcRequester) _RpcRequester = sceneObject()->GetComponent<RpcRequester>();
}

std::string RulePrivacyPolicy::LoginType() const {
    return SharedInformationProxy::IsExist() ? SharedInformationProxy::Instance()->LoginType() : std::string();
}

void RulePrivacyPolicy::OpenPanel() {
    // A flag left from account creation would make ButtonAgreeClick skip SendAgree and raise the
    // create event.
    IsCreateAccount(false);
    GetRulePrivacyPolicy();
}

void RulePrivacyPolicy::GetRulePrivacyPolicy() {
    if (!_RpcRequester) return;
    platform::Ref<RulePrivacyPolicy> self = this;
    _RpcRequester->Request(
        kListPath, "GET", Json(), Json(),
        [self](const Json& answer) {
            if (self) self->OnPolicyAnswer(answer);
        },
        [](const ErrorInfo& error) { account_panels::Alert(error.Message); });
}

void RulePrivacyPolicy::OnPolicyAnswer(const Json& answer) {
    auto urls = answer.is_object() ? answer.find("policyWebViewUrl") : answer.end();
    if (answer.is_object() && urls != answer.end() && urls->is_object()) {
        _policyWebViewUrl.gameRegulations = account_panels::String(*urls, "gameRegulations");
        _policyWebViewUrl.privacyClause = account_panels::String(*urls, "privacyClause");
        _policyWebViewUrl.termOfService = account_panels::String(*urls, "termOfService");
    }
    // Raised even when the answer held no addresses; listeners then get the address kept from an
    // earlier answer, or an empty one.
    _OnReceiveUrl.Invoke(_policyWebViewUrl.termOfService);
}

void RulePrivacyPolicy::OpenPanelDirectly() {
    // Only switches the mode; nothing is fetched, and the next agree or close click ends it.
    _loginType = kCheckDataMode;
}

void RulePrivacyPolicy::GetPrivacyPolicy() {
    if (!SystemProxy::IsExist()) return;
    const std::string& url = SystemProxy::Instance()->PrivacyPolicy();
    // This address comes from SystemProxy, not from the fetched list; an empty one raises nothing.
    if (!url.empty()) _OnReceiveUrl.Invoke(url);
}

void RulePrivacyPolicy::GetTermsConditions() {
    if (!SystemProxy::IsExist()) return;
    const std::string& url = SystemProxy::Instance()->TermsConditions();
    if (!url.empty()) _OnReceiveUrl.Invoke(url);
}

void RulePrivacyPolicy::LoadGameRegulationsURL() {
    _OnLoadURL.Invoke(_policyWebViewUrl.gameRegulations);
}

void RulePrivacyPolicy::LoadPrivacyClauseURL() {
    _OnLoadURL.Invoke(_policyWebViewUrl.privacyClause);
}

void RulePrivacyPolicy::LoadTermOfServiceURL() {
    _OnLoadURL.Invoke(_policyWebViewUrl.termOfService);
}

void RulePrivacyPolicy::ButtonAgreeClick() {
    if (_loginType == kCheckDataMode) {
        // This mode reads no log-in type, sends no agreement and skips _OnAgreeClickClick.
        _OnCheckDataConfirm.Invoke();
        _loginType.clear();
        return;
    }
    // For a new account no agreement is sent here. Otherwise the request goes out first, but the
    // events below fire before its answer is known; _OnAgreeSent reports that one.
    if (!IsCreateAccount()) SendAgree();
    _OnAgreeClickClick.Invoke();
    const std::string type = LoginType();
    if (type == "glix") {
        if (IsCreateAccount()) {
            _OnGlixCreateConfirm.Invoke();
        } else {
            _OnGlixLoginConfirm.Invoke();
        }
    } else if (type == "playnow") {
        _OnPlayNowLoginConfirm.Invoke();
    } else if (type == "fb") {
        _OnFBLoginConfirm.Invoke();
    } else if (type == "apple") {
        _OnAppleLoginConfirm.Invoke();
    } else if (type != "line") {
        // Reached by google, an empty type and any unknown one; line alone raises no route event.
        _OnFastLoginConfirm.Invoke();
    }
}

void RulePrivacyPolicy::ButtonCloseClick() {
    if (_loginType == kCheckDataMode) {
        _OnCheckDataCancel.Invoke();
        _loginType.clear();
    } else {
        const std::string type = LoginType();
        if (type == "glix") {
            PlayerProxy* player = account_panels::Player();
            if (IsCreateAccount()) {
                _OnGlixCreateCancel.Invoke();
            } else if (!player || !player->AlreadyLogin()) {
                _OnGlixLoginCancel.Invoke();
            } else {
                // A glix player who is already logged in is treated as cancelling a fast log-in,
                // not the log-in form.
                _OnFastLoginCancel.Invoke();
            }
        } else if (type == "playnow") {
            _OnPlayNowLoginCancel.Invoke();
        } else if (type == "fb") {
            _OnFBLoginCancel.Invoke();
        } else if (type == "apple") {
            _OnAppleLoginCancel.Invoke();
        } else if (type != "line") {
            _OnFastLoginCancel.Invoke();
        }
    }
    // Follows every close click, the checkdata mode included.
    _OnCancelBasic.Invoke();
}

void RulePrivacyPolicy::SendAgree() {
    if (!_RpcRequester) return;
    platform::Ref<RulePrivacyPolicy> self = this;
    _RpcRequester->Request(
        kAgreePath, Json::object(),
        [self](const Json&) {
            if (self) self->_OnAgreeSent.Invoke();
        },
        [](const ErrorInfo& error) { account_panels::Alert(error.Message); });
}
