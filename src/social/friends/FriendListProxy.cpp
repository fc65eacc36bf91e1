/*
 * Drives the friend panel's server requests: the list, asking for a present, inviting and
 * following. Every request goes through Send, which lets one run at a time and releases the busy
 * flag however it ends. Success handlers then raise scene events and, apart from the list, show a
 * prompt and log an analytics event. Failures that carry an error are shown as an alert.
 */
#include "social/friends/FriendListProxy.h"

#include "content/I18n.h"
#include "foundation/dialogs/WindowManager.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "services/FirebaseAnalyticsManager.h"

using platform::Json;

namespace {

std::string FriendListReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search text would match at every position and the loop would never end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text. A nickname that itself reads "{name}" is
    // therefore put in once and not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

void FriendListPrompt(const std::string& text) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(text);
}

}  // namespace

void FriendListProxy::Initialize() {
    platform::Ref<FriendListProxy> self(this);
    rpcGetFriendList([self] {
        // The panel is shown only after an accepted list, so a failed load does not open it.
        if (self) self->_OnUIShowEvent.Invoke(true);
    });
}

void FriendListProxy::Close() {
    _OnUIShowEvent.Invoke(false);
}

void FriendListProxy::UploadList() {
    // With an empty callback the list is refreshed without raising the show event.
    rpcGetFriendList({});
}

void FriendListProxy::rpcGetFriendList(std::function<void()> runEvent) {
    RunEvent = std::move(runEvent);
    platform::Ref<FriendListProxy> self(this);
    Send(kListPath, "GET", Json(), [self](const Json& answer) {
        // The order matters: the list is stored and announced before the callback runs, and a code
        // other than "200" stops both.
        if (self && self->ReadListAnswer(answer) && self->RunEvent) self->RunEvent();
    });
}

bool FriendListProxy::ReadListAnswer(const Json& answer) {
    if (!FriendAnswerIsOk(answer)) return false;
    _friendListMain.FriendDataList = ReadFriendEntries(answer, false);
    // Sent for full lists too, with false, so the no-follow notice can be taken away again.
    _OnUINoFollowEvent.Invoke(_friendListMain.FriendDataList.empty());
    _OnFriendListMainEvent.Invoke(_friendListMain);
    return true;
}

void FriendListProxy::rpcPresentAsk(const std::string& uid) {
    _OnCheckPresentAskEvent.Invoke();
    // Read after the check event, so a countdown flag set while that event is handled already
    // stops this ask.
    if (_presentAskCD) return;
    platform::Ref<FriendListProxy> self(this);
    Send(kPresentAskPath, "POST", Json{{"uid", uid}}, [self](const Json&) {
        if (!self) return;
        self->_OnPresentAskEvent.Invoke();
        FriendListPrompt(Mgl::I18n::Instance().__("askPresentSuccess"));
        FirebaseAnalyticsManager::SendLogEvent("ask_present_success", {{"ask_success", "none"}});
    });
}

void FriendListProxy::PresentAskCDMsg(int32_t sec) {
    FriendListPrompt(
        FriendListReplaceAll(Mgl::I18n::Instance().__("askPresentCountDown"), "{secs}", std::to_string(sec)));
}

Json FriendListProxy::InviteBody(const std::string& uid) {
    Json body = Json::object();
    // An empty uid is left out of the body, which is then an empty object.
    if (!uid.empty()) body["uid"] = uid;
    return body;
}

void FriendListProxy::rpcInvitePlayer(const std::string& uid) {
    platform::Ref<FriendListProxy> self(this);
    Send(kPlayWithMePath, "POST", InviteBody(uid), [self](const Json&) {
        if (!self) return;
        self->_OnInviteEvent.Invoke();
        FriendListPrompt(Mgl::I18n::Instance().__("inviteTip"));
        FirebaseAnalyticsManager::SendLogEvent("invite_joined", {{"total_invite", "None"}});
    });
}

Json FriendListProxy::FriendActionBody(const FriendAddorRemoveData& data) {
    Json body = Json::object();
    // The action is fixed here; data.action is not read. The value goes under one key only, chosen
    // by the type.
    body["action"] = "add";
    if (data.type == eAddFriendType::NickName) {
        body["nickName"] = data.value;
    } else {
        body["uid"] = data.value;
    }
    return body;
}

void FriendListProxy::rpcFriendAction(const FriendAddorRemoveData& data) {
    platform::Ref<FriendListProxy> self(this);
    Send(kFriendPath, "POST", FriendActionBody(data), [self](const Json& answer) {
        if (!self) return;
        self->_OnFriendActionBackEvent.Invoke();
        std::string nickname;
        // Without a nickname in the answer, "{name}" is replaced by nothing.
        if (auto it = answer.find("nickname"); it != answer.end() && it->is_string()) nickname = it->get<std::string>();
        FriendListPrompt(FriendListReplaceAll(Mgl::I18n::Instance().__("followSuccess"), "{name}", nickname));
        FirebaseAnalyticsManager::SendLogEvent("add_follow", {{"follow_success", "none"}});
    });
}

void FriendListProxy::Send(const char* path, const char* verb, const Json& body,
                           std::function<void(const Json&)> success) {
    // A refused call is dropped silently: neither the success handler nor an alert follows.
    if (!_RpcRequester || _busy) return;  // one request at a time
    _busy = true;
    platform::Ref<FriendListProxy> self(this);
    RpcExchange::SendReleasing(
        _RpcRequester.get(), path, verb, body, Json(),
        [self, success = std::move(success)](const Json& answer) {
            if (!self) return;
            // Released before the handler runs, so the handler may send the next request itself.
            self->_busy = false;
            success(answer);
        },
        [self](const ErrorInfo& error) {
            if (!self) return;
            self->_busy = false;
            self->ShowError(error);
        },
        // refused or settled without an answer: the next tap may try again
        [self] {
            if (self) self->_busy = false;
        });
}

void FriendListProxy::ShowError(const ErrorInfo& error) {
    // Without a window manager the error goes unshown, but the busy flag has already been cleared
    // by the caller.
    if (WindowManager::IsExist()) WindowManager::Instance()->Alert(error.Message);
}
