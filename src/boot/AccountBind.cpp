/*
 * Links a signed-in player to Facebook or Line, changes the phone number and password, and drives
 * the settings rows for these. AccountBind sends the requests; the row classes read the input
 * fields, check them and pass the values on through events, so the two sides do not call each
 * other here. Three marks guard the work: one shared by both bindings, one shared by the two phone
 * steps, one for the password. A call made while its mark is set is dropped silently, so every way
 * out of a request has to clear the mark. Answers can arrive after the panel is gone, which is why
 * the callbacks hold a Ref and test it before touching the object.
 */
#include "boot/AccountBind.h"

#include <optional>
#include <string>

#include "boot/AccountPanelSupport.h"
#include "boot/GateManager.h"
#include "foundation/core/Debug.h"
#include "lobby/GuideFingerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/core/SceneObject.h"
#include "platform/services/SocialLogin.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "services/social_network/FacebookProxy.h"

using platform::Json;

namespace {

// A field that is not set reads as empty text, so the callers' checks for empty input cover it
// too.
std::string AccountBindFieldText(const platform::Ref<platform::InputField>& field) {
    return field ? field->text() : std::string();
}

}  // namespace

void AccountBind::Awake() {
    // Falls back to a requester on the same object when none was assigned. It may still be null
    // afterwards, so the senders below test it again.
    if (!_RpcRequester) _RpcRequester = sceneObject()->GetComponent<RpcRequester>();
}

// ---- binding ----

void AccountBind::BindFaceBook() {
    // Shared with BindLine: while one binding is under way, neither can be started.
    if (_bindMark) return;
    _bindMark = true;
    // The handle is kept so that CancelFBBind can stop the routine while it waits for a token.
    _bindRoutine = StartCoroutine(BindFaceBookRoutine());
}

// Waits for Facebook to be ready, signs in, waits for the token, then hands it to SendBind. The
// mark set by BindFaceBook stays set throughout, and each early exit clears it.
platform::Routine AccountBind::BindFaceBookRoutine() {
    if (!FacebookProxy::IsExist()) {
        _bindMark = false;
        co_return;
    }
    // Also ends when the proxy disappears, since otherwise the routine would wait for good with
    // the mark set. That is why its existence is tested again right after.
    co_await platform::WaitUntil{[] { return !FacebookProxy::IsExist() || FacebookProxy::IsInitializeFB(); }};
    if (!FacebookProxy::IsExist()) {
        _bindMark = false;
        co_return;
    }
    platform::Ref<AccountBind> self = this;
    // The callback given to Login leads to CancelFBBind. Without it a sign-in that brings no token
    // would leave the wait below running.
    FacebookProxy::Instance()->Login([self] {
        if (self) self->CancelFBBind();
    });
    co_await platform::WaitUntil{[] { return !FacebookProxy::IsExist() || !FacebookProxy::Token().empty(); }};
    // Only the token of the sign-in just made proves the account; without it nothing is sent.
    const std::string token = FacebookProxy::IsExist() ? FacebookProxy::Token() : std::string();
    if (token.empty()) {
        _bindMark = false;
        co_return;
    }
    SendBind("fb", token);
}

// Sends the token to the server for either kind of binding; type is "fb" or "line" and also picks
// how the answer is handled. Expects _bindMark to be set already, and clears it on failure, on
// success and in the last callback.
void AccountBind::SendBind(const std::string& type, const std::string& token) {
    if (!_RpcRequester) {
        _bindMark = false;
        return;
    }
    platform::Ref<AccountBind> self = this;
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kBindPath, "POST", Json{{"type", type}, {"token", token}}, Json::object(),
        [self, type](const Json& answer) {
            if (!self) return;
            if (type == "fb") {
                self->OnBindFBAnswer(answer);
                return;
            }
            // The Line case is finished here, while Facebook goes through OnBindFBAnswer for its
            // bonus. The mark falls last, so a handler of _OnBindLine cannot start another binding
            // from inside the event.
            if (PlayerProxy* player = account_panels::Player()) player->GetIsLineConnected(true);
            self->_OnBindLine.Invoke();
            account_panels::Prompt(account_panels::String(answer, "message"));
            self->_bindMark = false;
        },
        [self, type](const ErrorInfo& error) {
            // The sign-in had worked but the server refused the link, so the service is logged out
            // again and the next try starts from a new sign-in. This and the alert happen even if
            // the panel is gone.
            if (type == "fb") {
                if (PlayerProxy* player = account_panels::Player()) player->FBLogOut();
            } else {
                platform::services::LineLogin::Current().LogOut();
            }
            account_panels::Alert(error.Message);
            if (self) self->_bindMark = false;
        },
        [self] {
            // Clears the mark once more; doing it twice does no harm, as it is a plain flag.
            if (self) self->_bindMark = false;
        });
}

// Order matters: the gold and the connected state reach the player before _OnBindFB fires, so its
// handlers see the new values. For an answer with bindFbGold 500 the player gets 500 gold; without
// the field the link still counts.
void AccountBind::OnBindFBAnswer(const Json& answer) {
    PlayerProxy* player = account_panels::Player();
    // A missing or malformed amount adds nothing; a bonus below 0 would take gold, so it is logged and ignored.
    if (std::optional<int64_t> gold = account_panels::Integer(answer, "bindFbGold"); gold && player) {
        if (*gold < 0)
            Debug::LogError("AccountBind: the binding bonus " + std::to_string(*gold) + " is below 0; ignored");
        else
            player->AddGold(static_cast<double>(*gold));
    }
    if (player) player->getIsFacebookConnected(true);
    _OnBindFB.Invoke();
    // The lobby's guide shows its Facebook-and-phone hint from the link just made.
    if (GuideFingerProxy::IsExist()) GuideFingerProxy::Instance()->CheckFBTelPanel();
    account_panels::Prompt(account_panels::Text("connected"));
    _bindMark = false;
}

// Undoes a Facebook sign-in that did not complete. The routine is stopped because it would
// otherwise go on waiting and could send a token from a later sign-in.
void AccountBind::CancelFBBind() {
    if (PlayerProxy* player = account_panels::Player()) player->FBLogOut();
    StopCoroutine(_bindRoutine);
    _bindMark = false;
}

// Line signs in through a callback instead of a routine: the token comes with the result, so
// nothing has to be polled. The mark stays set until SendBind's request ends.
void AccountBind::BindLine() {
    if (_bindMark) return;
    _bindMark = true;
    platform::Ref<AccountBind> self = this;
    platform::services::LineLogin::Current().LogIn([self](const platform::services::SocialLoginResult& result) {
        if (!self) return;
        if (!result.accessToken || result.accessToken->tokenString.empty()) {
            // A cancelled or failed sign-in proves nothing: the binding is refused here.
            if (!result.cancelled) account_panels::Alert(result.error);
            self->_bindMark = false;
            return;
        }
        self->SendBind("line", result.accessToken->tokenString);
    });
}

// Passes the connected state to the player directly: no request is sent, no bonus added and no
// event fired.
void AccountBind::TestFBBind() {
    if (PlayerProxy* player = account_panels::Player()) player->getIsFacebookConnected(true);
}

// ---- phone change ----

void AccountBind::GetChangePhoneCode(const std::string& tel) {
    // First step of the phone change: asks for a code for the number tel. Without a requester it
    // returns before setting the mark, which nothing would clear.
    if (_phoneMark || !_RpcRequester) return;
    _phoneMark = true;
    platform::Ref<AccountBind> self = this;
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kTelVerifyPath, "POST", Json{{"tel", tel}}, Json::object(),
        [self](const Json& answer) {
            if (!self) return;
            // Cleared before the event, so a handler may go straight on to
            // ChangePhoneCertification, which tests the same mark.
            self->_phoneMark = false;
            self->_OnChangePhone.Invoke();
            account_panels::Prompt(account_panels::String(answer, "message"));
        },
        [self](const ErrorInfo& error) {
            if (self) self->_phoneMark = false;
            account_panels::Alert(error.Message);
        },
        [self] {
            if (self) self->_phoneMark = false;
        });
}

// Second step: sends the code the player received. It does not check that the first step was made;
// it only refuses to run while that request is still open.
void AccountBind::ChangePhoneCertification(const std::string& code) {
    if (_phoneMark || !_RpcRequester) return;
    _phoneMark = true;
    platform::Ref<AccountBind> self = this;
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kTelInvokePath, "POST", Json{{"code", code}}, Json::object(),
        [self](const Json& answer) {
            if (!self) return;
            self->_phoneMark = false;
            // Hands on the time of the next allowed change from the answer, or 0 if the field is
            // missing or is no integer.
            self->_OnChangePhoneCertification.Invoke(account_panels::Integer(answer, "nextUpdateTelTime").value_or(0));
            account_panels::Prompt(account_panels::String(answer, "message"));
        },
        [self](const ErrorInfo& error) {
            if (self) self->_phoneMark = false;
            account_panels::Alert(error.Message);
        },
        [self] {
            if (self) self->_phoneMark = false;
        });
}

// ---- password ----

void AccountBind::ChangePW(const std::string& oldP, const std::string& newP, const std::string& checkNewP) {
    // Sends the three entries as they are; the comparison of the new password with its repeat is
    // made in SendChangePW before the event.
    if (_pwMark || !_RpcRequester) return;
    _pwMark = true;
    platform::Ref<AccountBind> self = this;
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kUpdatePwdPath, "POST", Json{{"oldP", oldP}, {"newP", newP}, {"checkNewP", checkNewP}},
        Json::object(),
        [self](const Json&) {
            if (!self) return;
            self->_pwMark = false;
            self->_OnChangePW.Invoke();
            // Unlike the phone steps, the notice here is a fixed text of the client, and the
            // answer's content is not read.
            account_panels::Prompt(account_panels::Text("11023"));
        },
        [self](const ErrorInfo& error) {
            if (self) self->_pwMark = false;
            account_panels::Alert(error.Message);
        },
        [self] {
            if (self) self->_pwMark = false;
        });
}

// ---- the settings rows ----

void FeatureMainUI_Setting_Facebook::CheckFacebookState() {
    // With no player the row shows as not connected.
    PlayerProxy* player = account_panels::Player();
    FacebookState(player && player->getIsFacebookConnected());
}

void FeatureMainUI_Setting_Facebook::FacebookState(bool isConnected) {
    sceneObject()->SetActive(!account_panels::InBonusScene());
    PlayerProxy* player = account_panels::Player();
    // Registration type "AF" is tested before the connected state, so such an account gets
    // FacebookOriginBind whatever isConnected says. Exactly one of the three events fires per
    // call.
    if (player && player->RegType() == "AF") {
        FacebookOriginBind.Invoke();
    } else if (isConnected) {
        FacebookBind.Invoke();
    } else {
        FacebookDidntBind.Invoke();
    }
}

void FeatureMainUI_Setting_Line::CheckLineState() {
    PlayerProxy* player = account_panels::Player();
    LineState(player && player->GetIsLineConnected());
}

void FeatureMainUI_Setting_Line::LineState(bool isConnected) {
    // The row is hidden in a bonus scene, but its event below fires all the same, so its look is
    // up to date.
    sceneObject()->SetActive(!account_panels::InBonusScene());
    if (isConnected) {
        LineBind.Invoke();
    } else {
        LineDidntBind.Invoke();
    }
}

void FeatureMainUI_Setting_ChangePhone::CheckChangePhoneState() {
    PlayerProxy* player = account_panels::Player();
    // Shown only to a player whose phone status is "verified", and not in a bonus scene; with no
    // player it is hidden.
    sceneObject()->SetActive(player && player->GetTelStatus() == "verified" && !account_panels::InBonusScene());
}

// Opens the panel through the event first, then shows a notice over it if a window manager exists.
void FeatureMainUI_Setting_ChangePhone::OpenChangePhonePanel() {
    _OpenChangePhonePanel.Invoke();
    if (WindowManager::IsExist()) {
        WindowManager::Instance()->Alert(GateManager::ExpandLineBreaks(account_panels::Text("11011")),
                                         account_panels::Text("b037"));
    }
}

void FeatureMainUI_Setting_ChangePhone::GetChangePhoneNum() {
    const std::string number = AccountBindFieldText(_ChangePhoneNumerText);
    if (number.empty()) {
        account_panels::Alert(account_panels::Text("phonebind0001"));
        return;
    }
    const std::string code = _CountryNumber ? _CountryNumber->text() : std::string();
    // The country code goes directly before the number, with no separator; a missing code label
    // adds nothing.
    _GetChangePhoneCode.Invoke(code + account_panels::DropLeadingZero(number));
}

// Refuses an empty code with an alert, so the event does not fire and no request starts from here.
void FeatureMainUI_Setting_ChangePhone::SendChangePhoneNum() {
    const std::string code = AccountBindFieldText(_ChangePhoneCodeText);
    if (code.empty()) {
        account_panels::Alert(account_panels::Text("phonebind0002"));
        return;
    }
    _SendChangePhoneNum.Invoke(code);
}

// Clears the panel before it is opened, so old passwords and marks from an earlier visit do not
// show.
void FeatureMainUI_Setting_ChangePW::OpenPWPanel() {
    Initial();
    _OpenChangePWPanel.Invoke();
}

// Works on pointers to the three fields so that the members themselves are reached; a field or
// mark that is not set is skipped.
void FeatureMainUI_Setting_ChangePW::Initial() {
    for (auto* field : {&_OldPWInputField, &_NewPWInputField, &_ComfirmPWInputField}) {
        if (*field) (*field)->setText("");
    }
    // Both marks go off, a third state beside "same" and "not same", until CheckPassWordSame
    // chooses one.
    if (_PWComfirmSame) _PWComfirmSame->SetActive(false);
    if (_PWComfirmNotSame) _PWComfirmNotSame->SetActive(false);
}

// Shows one mark and hides the other. Two empty fields count as the same; SendChangePW refuses
// them on its own.
void FeatureMainUI_Setting_ChangePW::CheckPassWordSame() {
    const bool same = AccountBindFieldText(_NewPWInputField) == AccountBindFieldText(_ComfirmPWInputField);
    if (_PWComfirmSame) _PWComfirmSame->SetActive(same);
    if (_PWComfirmNotSame) _PWComfirmNotSame->SetActive(!same);
}

// The password row is for accounts of registration type "AA" only, outside bonus scenes; with no
// player it is hidden.
void FeatureMainUI_Setting_ChangePW::CheckChangePWState() {
    PlayerProxy* player = account_panels::Player();
    sceneObject()->SetActive(player && player->RegType() == "AA" && !account_panels::InBonusScene());
}

void FeatureMainUI_Setting_ChangePW::SendChangePW() {
    const std::string oldP = AccountBindFieldText(_OldPWInputField);
    const std::string newP = AccountBindFieldText(_NewPWInputField);
    const std::string repeated = AccountBindFieldText(_ComfirmPWInputField);
    // Emptiness is tested before equality: with both new entries empty they would match, and an
    // empty password would be sent.
    if (oldP.empty() || newP.empty() || repeated.empty()) {
        account_panels::Alert(account_panels::Text("a138"));
    } else if (newP != repeated) {
        account_panels::Alert(account_panels::Text("a108"));
    } else {
        _SendChangePW.Invoke(oldP, newP, repeated);
    }
}
