/*
 * Sends the player's gift requests and turns each answer into events, list content and messages.
 * Send either hands a request to the single requester or puts it in a queue, from which Update
 * takes at most one per call once the requester is free. The request's key ties the steps
 * together: it finds the event row, marks what is in flight and picks the branch in OnAnswer or
 * OnError. Update has to keep running, or queued requests stay where they are and a request
 * settled without a callback keeps its mark.
 */
#include "social/gifts/GiftRequest.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/text/Format.h"
#include "services/social_network/FacebookProxy.h"

namespace {

using JV = JsonValueCheck;
using platform::Json;

// A member that is present and not null, else none.
const Json* GiftMember(const Json& answer, const char* key) {
    // The pointer leads into the answer and is good only while that answer lives. An answer that
    // is no object is treated like one without the member.
    if (!answer.is_object()) return nullptr;
    auto it = answer.find(key);
    return it == answer.end() || it->is_null() ? nullptr : &*it;
}

GiftProxy::GiftPlayerData GiftPlayerOf(const Json& side) {
    GiftProxy::GiftPlayerData data;
    // A side that is no object gives a record of empty texts, not a failure, so the caller's event
    // still goes out with blank names.
    if (!side.is_object()) return data;
    data.nickname = JV::GetString(side, "nickname");
    data.uid = JV::GetString(side, "uid");
    data.avatar = JV::GetString(side, "avatar");
    return data;
}

// The sender's gold data; none when the quota of today does not read or the VIP mark is no number, so
// that the screen keeps what it shows.
std::optional<GiftProxy::GiftGoldData> GiftGoldOf(const Json& me) {
    GiftProxy::GiftGoldData data;
    const std::optional<int64_t> quota = AnswerValue::Read<int64_t>(me, "quotaToday");
    // The quota must be there, the VIP mark need not be: data.vip is handed in as its own
    // fallback, so a missing mark leaves it at 0.
    if (!quota || !AnswerValue::ReadOr(me, "vip", data.vip, data.vip)) {
        Debug::LogError("[GiftRequest] the sender's gold data does not read: " + me.dump());
        return std::nullopt;
    }
    data.quotaToday = *quota;
    return data;
}

// The numbers of a message row (one it leaves out keeps the record's own); false when one does not read.
bool GiftMessageNumbers(const Json& item, bool log, GiftProxy::GiftMessageData& record) {
    if (!AnswerValue::ReadOr(item, "gold", record.gold, record.gold) ||
        !AnswerValue::ReadOr(item, "time", record.time, record.time) ||
        !AnswerValue::ReadOr(item, "createDate", record.createDate, record.createDate))
        return false;
    // A log row is finished here. The id and the code-sending numbers are read for pending gifts
    // only, so an unreadable one does not cost a log row its place.
    if (log) return true;
    return AnswerValue::ReadOr(item, "id", record.id, record.id) &&
           AnswerValue::ReadOr(item, "snsLastSendTime", record.snsLastSendTime, record.snsLastSendTime) &&
           AnswerValue::ReadOr(item, "snsSecCount", record.snsSecCount, record.snsSecCount);
}

// Without a window manager the message is dropped, and the handling of the answer goes on.
void GiftAlert(const std::string& text) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Alert(text);
}

void GiftToast(const std::string& text) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(text);
}

std::string GiftText(const char* key) {
    return MultilanguageManager::GetMultiLanguageData(key);
}

// Gives null while no GiftProxy exists, so callers check the result before using it.
GiftProxy* Gifts() {
    return GiftProxy::IsExist() ? GiftProxy::Instance() : nullptr;
}

}  // namespace

// These texts are compared as they stand in the event rows, in the request methods and in the
// branches of OnAnswer and OnError. A key spelled differently in one place finds no row or no
// branch, and nothing reports it.
const std::vector<std::string>& GiftRequest::RequestKeys() {
    static const std::vector<std::string> keys = {
        "gift/player_entry", "gift/player",       "gift/initiate",     "gift/log_message", "gift/log",  "gift/accept",
        "gift/cancel",       "gift/code/request", "gift/code/confirm", "gift/dl",          "gift/check"};
    return keys;
}

// Builds the rows anew, so listeners attached to the old rows are gone and pointers from Row() no
// longer hold. It has to run before listeners are added.
void GiftRequest::MakeRequestEvents() {
    _RequestEvent.clear();
    for (const std::string& key : RequestKeys()) {
        RequestEvent row;
        row.name = key;
        _RequestEvent.push_back(std::move(row));
    }
}

GiftRequest::RequestEvent* GiftRequest::Row(const std::string& key) {
    for (RequestEvent& row : _RequestEvent)
        if (row.name == key) return &row;
    return nullptr;
}

// An unknown key or type does nothing. "start" comes from Send, "receive" once for each player
// kept from "gift/dl", "end" from a handled answer, and "over" from one particular refusal of a
// code request.
void GiftRequest::GetEvent(const std::string& type, const std::string& key) {
    RequestEvent* row = Row(key);
    if (!row) return;
    if (type == "start") {
        row->_OnStart.Invoke();
    } else if (type == "receive") {
        row->_OnReceive.Invoke();
    } else if (type == "end") {
        row->_OnEnd.Invoke();
    } else if (type == "over") {
        row->_OnTimesOver.Invoke();
    }
}

// ---- requests ----

void GiftRequest::Send(const std::string& key, const std::string& path, const std::string& verb, Json body, Json query,
                       const std::string& id) {
    // Without a requester only the start event is raised: nothing is sent or queued, so no answer
    // and no "end" follow.
    if (!_RpcRequester) {
        GetEvent("start", key);
        return;
    }
    // a gift step that spends or settles goes once: a second tap while it is in flight or waiting is
    // dropped (the server would hold a second gift, or refuse the second confirmation over the success)
    if (IsSingleStep(key) && (_inFlight == key || std::any_of(_waiting.begin(), _waiting.end(),
                                                              [&](const Waiting& w) { return w.key == key; }))) {
        Debug::Log("[GiftRequest] " + key + " is under way already; the repeat is dropped");
        return;
    }
    // Raised when the request is accepted, even if it then only joins the queue, so it can come
    // well before the sending. A dropped repeat has returned by now, so it raises no second start.
    GetEvent("start", key);
    Waiting request{key, path, verb, id, std::move(body), std::move(query)};
    // an answer's own handling still holds the requester: a request it starts goes on a later frame
    if (!_waiting.empty() || _RpcRequester->IsCarryingRequest()) {
        // A free requester is not enough to go at once: while others wait, a new request lines up
        // behind them, which keeps requests in the order they were made.
        _waiting.push_back(std::move(request));
        return;
    }
    SendNow(request);
}

// The keys left out belong to GET requests, which may be queued or sent again. The test goes by
// key and not by gift: while accepting gift 5 is under way, accepting gift 6 is dropped as well.
bool GiftRequest::IsSingleStep(const std::string& key) {
    return key == "gift/initiate" || key == "gift/code/confirm" || key == "gift/accept" || key == "gift/cancel" ||
           key == "gift/code/request";
}

void GiftRequest::Update() {
    // a request that the request layer settled without a callback (an alert, the error scene) is over too
    if (!_inFlight.empty() && (!_RpcRequester || !_RpcRequester->IsCarryingRequest())) _inFlight.clear();
    if (_waiting.empty() || !_RpcRequester || _RpcRequester->IsCarryingRequest()) return;
    // Moved out and erased before the sending, so SendNow works on a request of its own even if
    // _waiting changes while it runs.
    Waiting request = std::move(_waiting.front());
    _waiting.erase(_waiting.begin());
    SendNow(request);
}

void GiftRequest::SendNow(const Waiting& request) {
    // Both callbacks check self before use, for an answer that comes when this object is gone. Key
    // and id are copied because the request is a local of Send or Update and does not live until
    // the answer.
    platform::Ref<GiftRequest> self = this;
    const std::string key = request.key;
    const std::string id = request.id;
    // Marked before the call: should a callback run inside Request, it finds the mark and clears
    // it. Marking afterwards would put it back on a request already settled.
    _inFlight = key;
    const bool sent = _RpcRequester->Request(
        request.path, request.verb, request.body, request.query,
        [self, key, id](const Json& answer) {
            if (!self) return;
            // Cleared before the answer is handled, so a listener may start the same step again
            // without being taken for a repeat. Send then queues it, since the requester is still
            // busy with this answer.
            self->_inFlight.clear();
            self->OnAnswer(key, answer, id);
        },
        [self, key](const ErrorInfo& error) {
            if (!self) return;
            self->_inFlight.clear();
            self->OnError(key, error);
        });
    // A request that was not taken has no answer coming, and its mark would make Send drop the
    // next attempt at the same step.
    if (!sent) _inFlight.clear();
}

// A passed check raises _OnShowLayout, so the layout opens before the data arrive. The nickname is
// sent empty, as only the player's own side of the answer is used for this key.
void GiftRequest::GiftEntry() {
    if (!Gifts() || !Gifts()->CheckGiftQualifications()) return;
    Send("gift/player_entry", kPlayerPath, "GET", Json::object(), Json{{"nickname", ""}});
}

// Asks the same path as GiftEntry; the different key is what sends the answer to the branch that
// also reads the target. The check used here does not raise _OnShowLayout again.
void GiftRequest::GetGiftBothDataRequest(const std::string& nickName) {
    if (!Gifts() || !Gifts()->CheckSelfQualifications()) return;
    Send("gift/player", kPlayerPath, "GET", Json::object(), Json{{"nickname", nickName}});
}

void GiftRequest::GetSendGift(const std::string& uid, int64_t gold) {
    Send("gift/initiate", kInitiatePath, "POST", Json{{"uid", uid}, {"gold", gold}}, Json::object());
}

// Pending gifts and the log come from one path and differ by type, "0" here and "1" for the log.
// Both answers fill the same GiftProxy list, so the later one replaces the earlier.
void GiftRequest::GetGiftMessage() {
    Send("gift/log_message", kLogPath, "GET", Json::object(), Json{{"type", "0"}});
}

void GiftRequest::GetGiftLog() {
    Send("gift/log", kLogPath, "GET", Json::object(), Json{{"type", "1"}});
}

void GiftRequest::AcceptGift(const std::string& id) {
    Send("gift/accept", kAcceptPath, "POST", Json{{"id", id}}, Json::object());
}

void GiftRequest::CancelGift(const std::string& id) {
    Send("gift/cancel", kCancelPath, "POST", Json{{"id", id}}, Json::object());
}

void GiftRequest::GiftCodeRequest(const std::string& id) {
    // The id goes along a second time outside the body, because OnAnswer needs it to tell which
    // gift the sending time belongs to.
    Send("gift/code/request", kCodeRequestPath, "POST", Json{{"id", id}}, Json::object(), id);
}

void GiftRequest::GiftCodeConfirm(const std::string& id, const std::string& code, const std::string& targetName,
                                  const std::string& targetIndex) {
    (void)targetName;
    (void)targetIndex;
    // The code is outside input: digits and letters only, and of a code's length, else nothing is sent.
    if (code.empty() || code.size() > 16) {
        GiftAlert(GiftText("a120"));
        return;
    }
    // The ranges are written out, so the result does not depend on the locale, and a byte of a
    // multi-byte character is turned down. "A1b2" goes on to the server; "12 34" ends in the alert
    // because of its blank. A code of 16 characters still passes the length check, one of 17 does
    // not.
    for (char c : code)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
            GiftAlert(GiftText("a120"));
            return;
        }
    Send("gift/code/confirm", kCodeConfirmPath, "POST", Json{{"id", id}, {"code", code}}, Json::object());
}

void GiftRequest::GiftPlayerList() {
    Send("gift/dl", kUsedPlayersPath, "GET", Json::object(), Json::object());
}

void GiftRequest::GiftCheckExpire() {
    Send("gift/check", kCheckPath, "GET", Json::object(), Json::object());
}

void GiftRequest::TestPrompt() {
    GiftToast("Test");
}

// ---- answers ----

void GiftRequest::ApplyPlayerData(const Json& answer) {
    // A balance that is missing or does not read changes nothing; it is never taken as 0.
    const Json* player = GiftMember(answer, "playerData");
    if (!player || !player->is_object()) return;
    const Json* gold = GiftMember(*player, "gold");
    if (!gold || !gold->is_number()) return;
    const std::optional<double> read = AnswerValue::Of<double>(*gold);
    if (!read) return;
    const double value = *read;
    // The event goes out before PlayerProxy is updated, so a listener should use the value it is
    // handed and not the stored balance.
    _OnGold.Invoke(value);
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->Gold(value);
}

// A branch that returns early because a needed part is missing raises no "end". Events raised
// before that point stand, so a listener may see part of an answer.
void GiftRequest::OnAnswer(const std::string& key, const Json& answer, const std::string& id) {
    // Listeners run inside this block too: a standard exception thrown by one of them ends the
    // branch and is logged as an unreadable answer. What was raised or stored before it stays.
    try {
        if (key == "gift/player_entry") {
            const Json* me = GiftMember(answer, "me");
            if (!me) return;
            if (auto gold = GiftGoldOf(*me)) _OnGoldData.Invoke(*gold);
            GetEvent("end", key);
        } else if (key == "gift/player") {
            const Json* me = GiftMember(answer, "me");
            if (!me) return;
            // The player's own data go out before the target is looked at. Without a target, the
            // screen still gets them, but neither the gold data nor "end" follows.
            _OnMyPlayerData.Invoke(GiftPlayerOf(*me));
            const Json* target = GiftMember(answer, "target");
            if (!target) return;
            _OnTargetPlayerData.Invoke(GiftPlayerOf(*target));
            if (auto gold = GiftGoldOf(*me)) _OnGoldData.Invoke(*gold);
            GetEvent("end", key);
        } else if (key == "gift/initiate") {
            _OnSendSerial.Invoke(JV::GetString(answer, "serial"));
            // The balance is applied before "end", so a listener of "end" already finds the new
            // gold in PlayerProxy.
            ApplyPlayerData(answer);
            GetEvent("end", key);
        } else if (key == "gift/log_message" || key == "gift/log") {
            const bool log = key == "gift/log";
            const Json* data = GiftMember(answer, "data");
            if (data && data->is_array() && Gifts()) {
                // Cleared only once the answer is known to hold a list; an answer without one
                // leaves the earlier records in place.
                Gifts()->ClearGiftMessageList();
                for (const Json& item : *data) {
                    if (!item.is_object()) continue;
                    GiftProxy::GiftMessageData record;
                    // a row whose numbers do not read is left out
                    if (!GiftMessageNumbers(item, log, record)) continue;
                    // Counts the records kept so far, not the position in the answer. If the
                    // second of three rows does not read, the others get 0 and 1, and the rows'
                    // alternating background has no gap.
                    record.index = static_cast<int32_t>(Gifts()->GiftMessageDataList().size());
                    record.uid = JV::GetString(item, "uid");
                    record.nickname = JV::GetString(item, "nickname");
                    record.type = JV::GetString(item, "type");
                    record.serial = JV::GetString(item, "serial");
                    record.status = JV::GetString(item, "status");
                    if (log) {
                        record.id = 0;
                        record.logtype = GiftProxy::GiftMessageData::LOGTYPE::eGiftLog;
                    } else {
                        record.logtype = GiftProxy::GiftMessageData::LOGTYPE::eMessageLog;
                    }
                    Gifts()->AddGiftMessageData(std::move(record));
                }
            }
            // Only the log reports a count. It is the size of the list as it now stands, so rows
            // left out are not counted, and after an answer without a list it counts the records
            // from before.
            if (log)
                _OnGiftMessageLogCount.Invoke(Gifts() ? static_cast<int32_t>(Gifts()->GiftMessageDataList().size())
                                                      : 0);
            GetEvent("end", key);
        } else if (key == "gift/accept") {
            // Nothing of the answer is read and the gift list is not changed; "end" is the only
            // sign to listeners that the gift was accepted. Cancelling works the same way.
            GetEvent("end", key);
            GiftToast(GiftText("gift0001"));
        } else if (key == "gift/cancel") {
            GetEvent("end", key);
            GiftToast(GiftText("gift0002"));
        } else if (key == "gift/code/request") {
            // The id goes out first, so a screen knows which gift is meant when UpdateLastSendTime
            // raises the wait or the permission.
            _OnIDSet.Invoke(id);
            // -1 (never sent) when the answer carries no time, or (logged) one beyond 64 bits
            const Json* sent = GiftMember(answer, "snsLastSendTime");
            const std::optional<int64_t> time =
                sent && sent->is_number() ? AnswerValue::Of<int64_t>(*sent) : std::optional<int64_t>(-1);
            if (!time) Debug::LogError("[GiftRequest] a \"snsLastSendTime\" beyond 64 bits is taken as none");
            const int64_t at = time.value_or(-1);
            // For a code sent 20 seconds ago this raises a wait of 160 seconds; with -1 it raises
            // _OnCanResend.
            if (Gifts()) Gifts()->UpdateLastSendTime(id, at);
            GetEvent("end", key);
        } else if (key == "gift/code/confirm") {
            // Here success and "end" come before the balance is applied, unlike in
            // "gift/initiate": a listener of either still finds the old gold in PlayerProxy.
            _OnSuccessGiftSend.Invoke();
            GetEvent("end", key);
            // the gold has moved: the sender's balance as the server now holds it
            ApplyPlayerData(answer);
            // In this answer "id" is the receiver's uid, not the gift's id; it goes into the
            // logged event and into the alert.
            const std::string receiver = JV::GetString(answer, "id");
            const std::string nickname = JV::GetString(answer, "nickname");
            // the event's value is a float: gold that is no number or that no float holds logs no event
            AnswerValue::Take<float>(answer, "gold", [&receiver](float gold) {
                FacebookProxy::FBEvent("fb_send_gift", gold, {"af_gift_receiver_uid", receiver});
            });
            // The nickname fills the first place of the text and the receiver's uid the second, so
            // a translated text has to number its places that way.
            GiftAlert(platform::Format(GiftText(_MultiKeySendSuccess.c_str()), nickname, receiver));
        } else if (key == "gift/dl") {
            const Json* data = GiftMember(answer, "data");
            if (!data || !data->is_array()) return;
            if (Gifts()) Gifts()->ClearGiftUsedPlayer();
            for (const Json& item : *data) {
                if (!item.is_object()) continue;
                GiftProxy::GiftUsedPlayer player;
                if (!AnswerValue::ReadOr(item, "time", player.time, player.time)) continue;  // left out
                player.uid = JV::GetString(item, "uid");
                player.nickname = JV::GetString(item, "nickname");
                if (Gifts()) Gifts()->AddGiftUsedPlayer(std::move(player));
                // Raised after the player was added, so a listener finds the new one at the end of
                // the list. With three readable players it comes three times, and "end" once after
                // them.
                GetEvent("receive", key);
            }
            GetEvent("end", key);
        } else if (key == "gift/check") {
            // The content of the answer is not read; its arrival is what counts.
            GetEvent("end", key);
        }
    } catch (const std::exception& e) {
        // a member of the wrong kind: the answer is dropped as unreadable
        Debug::LogError(std::string("[GiftRequest] ") + key + " answer unreadable: " + e.what());
    }
}

// No branch here raises "end", so a screen that waits after "start" cannot count on it. Keys
// without a branch of their own show a toast made of code and message, such as "[403.002]
// Refused".
void GiftRequest::OnError(const std::string& key, const ErrorInfo& error) {
    Debug::Log("[GiftRequest] " + key + " code " + error.Code + ": " + error.Message);
    if (key == "gift/player_entry" || key == "gift/player" || key == "gift/initiate") {
        GiftAlert(error.Message);
    } else if (key == "gift/code/request") {
        if (error.Code == "055.005") {
            // This refusal opens no alert; telling the player is left to the listeners of "over".
            GetEvent("over", key);
        } else if (error.Code == "051.015") {
            GiftAlert(GiftText("a149"));
        } else {
            GiftAlert(GiftText("a0171"));
        }
    } else if (key == "gift/code/confirm") {
        static const std::map<std::string, const char*> keys = {{"056.001", "a120"},
                                                                {"056.002", "a121"},
                                                                {"056.004", "phonebind0002"},
                                                                {"056.005", "a016"},
                                                                {"056.100", "a122"}};
        auto it = keys.find(error.Code);
        // A code without an entry falls back to the server's own message, so the player is told
        // something even for a code the table does not know.
        GiftAlert(it != keys.end() ? GiftText(it->second) : error.Message);
    } else {
        GiftToast(platform::Format("[{0}] {1}", error.Code, error.Message));
    }
}
