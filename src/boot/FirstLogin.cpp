/*
 * Takes the proposed nickname, sends the current one to the server and stores whatever name the
 * answer returns. Boot resumes through _OnContinueLogin, which is raised from a prompt's callback
 * and not directly by the answer.
 */
#include "boot/FirstLogin.h"

#include "boot/AccountPanelSupport.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"

using platform::Json;

void FirstLogin::Awake() {
    if (!_rpcRequester) _rpcRequester = sceneObject()->GetComponent<RpcRequester>();
}

void FirstLogin::InitializeNickName(const std::string& name) {
    nickName = name;
    _OnShowEvent.Invoke(true);
    _OnNickNameEvent.Invoke(name);
}

void FirstLogin::rpcUpdateNickname() {
    if (!_rpcRequester) return;
    platform::Ref<FirstLogin> self = this;
    _rpcRequester->Request(
        kUpdatePath, Json{{"nickname", nickName}, {"rookie", 1}},
        [self](const Json& answer) {
            if (self) self->OnUpdateAnswer(answer);
        },
        [](const ErrorInfo& error) { account_panels::Alert(error.Message); });
}

void FirstLogin::OnUpdateAnswer(const Json& answer) {
    static const Json kNone = Json::object();
    auto data = answer.is_object() ? answer.find("data") : answer.end();
    // An answer without a "data" object is read as an empty one, so the steps below still run: the
    // panel hides and the prompt is requested.
    const Json& fields = answer.is_object() && data != answer.end() && data->is_object() ? *data : kNone;
    const std::string stored = account_panels::String(fields, "nickname");
    // An empty stored name never overwrites the player's present one.
    if (PlayerProxy* player = account_panels::Player(); player && !stored.empty()) player->Name(stored);
    _OnShowEvent.Invoke(false);
    platform::Ref<FirstLogin> self = this;
    account_panels::Prompt(account_panels::String(fields, "nicknameUpdateMsg"), [self] {
        if (self) self->_OnContinueLogin.Invoke();
    });
    _OnSuccessEvent.Invoke(stored);
}

std::string FirstLogin::GreetingText(int64_t receiveValue) {
    std::string text = std::string(kGreeting) + "\n\nYou Got ";
    // N0 groups the digits, so 5000 adds " 5,000 Golds"; an amount below 1 adds nothing.
    if (receiveValue >= 1) text += platform::Format(" {0:N0} Golds", receiveValue);
    return text;
}

void FirstLogin::ReceiveAlreadyChangeName(int64_t receiveValue) {
    // When both names are equal there is neither a prompt nor a continue event from here.
    if (DefaultNickName == nickName) return;
    platform::Ref<FirstLogin> self = this;
    account_panels::Prompt(GreetingText(receiveValue), [self] {
        if (self) self->_OnContinueLogin.Invoke();
    });
}
