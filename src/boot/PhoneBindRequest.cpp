/*
 * Runs phone binding in two requests: one asks for a code for the typed number, the other hands
 * the received code back. The overloads without arguments read and check the input fields, then
 * call the ones that talk to the server. Answers move the phone status on the shared player and
 * raise events; PhoneBindManager and the settings row read that same status to decide what they
 * show.
 */
#include "boot/PhoneBindRequest.h"

#include "boot/AccountPanelSupport.h"
#include "foundation/core/UTC.h"
#include "lobby/GuideFingerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using platform::Json;

namespace {

// GetTelStatus with an argument is the setter. Without a player the status change is dropped.
void PhoneBindStatus(const char* status) {
    if (PlayerProxy* player = account_panels::Player()) player->GetTelStatus(status);
}

}  // namespace

void PhoneBindRequest::Awake() {
    if (!_RpcRequester) _RpcRequester = sceneObject()->GetComponent<RpcRequester>();
}

std::string PhoneBindRequest::SendErrorText(const ErrorInfo& error) {
    const std::string& code = error.Code;
    if (code == "008.003") {
        // The date from which a new binding is allowed; empty when the error carries none.
        std::optional<int64_t> next = account_panels::Integer(error.errorData, "nextUpdateTelTime");
        std::string date = next ? UTC::GetDate(*next, "{0:yyyy/MM/dd HH:mm}") : std::string();
        return platform::Format(account_panels::Text("11016"), date);
    }
    if (code == "008.002") return account_panels::Text("a0501");
    if (code == "008.004") return account_panels::Text("a091");
    if (code == "008.005") return account_panels::Text("a050");
    // Matches 127.001 to 127.005 exactly: 127.003 gives a141, while 127.006 or the longer 127.0012
    // falls through to the server's own message.
    if (code.size() == 7 && code.compare(0, 6, "127.00") == 0 && code[6] >= '1' && code[6] <= '5') {
        return account_panels::Text("a141");
    }
    return error.Message;
}

// Unlike SendErrorText this never shows the server's message: a code without its own text, such as
// 009.001, gets a016.
std::string PhoneBindRequest::CertificationErrorText(const std::string& code) {
    if (code == "009.004") return account_panels::Text("a0161");
    if (code == "009.006") return account_panels::Text("a0501");
    if (code == "009.007") return account_panels::Text("a050");
    return account_panels::Text("a016");
}

void PhoneBindRequest::GetCellPhoneCertificationCode() {
    const std::string number = _InputCellPhoneNumber ? _InputCellPhoneNumber->text() : std::string();
    if (number.empty()) {
        _OnBindCellPhoneFail.Invoke();
        account_panels::Alert(account_panels::Text("phonebind0001"));
        return;
    }
    const std::string code = _CountryNumber ? _CountryNumber->text() : std::string();
    // DropLeadingZero gets the typed number alone, before the dialling code goes in front; a
    // missing code label leaves the number without a prefix.
    GetCellPhoneCertificationCode(code + account_panels::DropLeadingZero(number));
}

void PhoneBindRequest::GetCellPhoneCertificationCode(const std::string& tel) {
    if (!_RpcRequester) return;
    platform::Ref<PhoneBindRequest> self = this;
    _RpcRequester->Request(
        kVerifyPath, Json{{"tel", tel}},
        [self](const Json& answer) {
            // Set before the event, so that a listener calling PhoneBindManager::CheckIsVerifying
            // already sees the new status. It is also set when this component is gone, as the
            // status belongs to the player.
            PhoneBindStatus("verifying");
            if (self) self->_OnBindCellPhone.Invoke();
            account_panels::Prompt(account_panels::String(answer, "message"));
        },
        [self](const ErrorInfo& error) {
            PhoneBindStatus("unverified");
            if (self) self->_OnBindCellPhoneFail.Invoke();
            account_panels::Alert(SendErrorText(error));
        });
}

void PhoneBindRequest::CellPhoneCertification() {
    const std::string code = _InputCertificationCode ? _InputCertificationCode->text() : std::string();
    if (code.empty()) {
        account_panels::Alert(account_panels::Text("phonebind0002"));
        _OnBindCertificationFail.Invoke();
        return;
    }
    CellPhoneCertification(code);
}

void PhoneBindRequest::CellPhoneCertification(const std::string& code) {
    if (!_RpcRequester) return;
    platform::Ref<PhoneBindRequest> self = this;
    _RpcRequester->Request(
        kInvokePath, Json{{"code", code}},
        [self](const Json& answer) {
            PhoneBindStatus("verified");
            if (self) self->_OnBindCertification.Invoke();
            // The lobby's guide shows its Facebook-and-phone hint from the verified phone.
            if (GuideFingerProxy::IsExist()) GuideFingerProxy::Instance()->CheckFBTelPanel();
            const std::string tel = account_panels::String(answer, "tel");
            if (self) self->_OnTel.Invoke(tel);
            if (PlayerProxy* player = account_panels::Player()) {
                player->GetTel(tel);
                player->cellPhone(tel);
            }
            account_panels::Prompt(account_panels::String(answer, "message"));
        },
        [self](const ErrorInfo& error) {
            if (self) self->_OnBindCertificationFail.Invoke();
            account_panels::Alert(CertificationErrorText(error.Code));
            // Codes 009.001 and 009.005 leave the status as it is, so the player can type the code
            // again; any other code puts it back to unverified.
            if (!KeepsVerifying(error.Code)) PhoneBindStatus("unverified");
        });
}

void PhoneBindManager::OpenPanel() {
    _OnOpenPanel.Invoke();
    CheckIsVerifying();
}

// Nothing here watches the status, so OpenPanel and the four Send methods call this after their
// events to bring the text up to date; without a player the text is hidden.
void PhoneBindManager::CheckIsVerifying() {
    PlayerProxy* player = account_panels::Player();
    if (_verifyingText) _verifyingText->SetActive(player && player->GetTelStatus() == "verifying");
}

void PhoneBindManager::SendMessageSuccess() {
    _OnMessageSendSuccess.Invoke();
    CheckIsVerifying();
}

void PhoneBindManager::SendMessageFail() {
    _OnMessageSendFail.Invoke();
    CheckIsVerifying();
}

void PhoneBindManager::SendCodeSuccess() {
    _OnCodeSendSuccess.Invoke();
    CheckIsVerifying();
}

void PhoneBindManager::SendCodeFail() {
    _OnCodeSendFail.Invoke();
    CheckIsVerifying();
}

void FeatureMainUI_Setting_PhoneBind::CheckPhoneCertifyState() {
    PlayerProxy* player = account_panels::Player();
    // The row hides itself for a verified phone and in a bonus scene; a missing player counts as
    // not verified, so the row stays visible outside the bonus scene.
    sceneObject()->SetActive(!(player && player->GetTelStatus() == "verified") && !account_panels::InBonusScene());
}
