/*
 * Reads the red-dot flags from the server, keeps them in the player's red-dot record and raises
 * the badge events from that record. Both requests end in OnLightAnswer(), which hands a usable
 * "light" to CheckPlayerLight(); local changes go through UpdateLight() instead. Either way the
 * record is written first and RaiseBadges() runs after it, since the events carry only what the
 * record holds. Both paths find a flag through the one table of keys and members, so a flag
 * missing from the table can be changed by neither.
 */
#include "lobby/MeLightProxy.h"

#include <array>
#include <utility>

#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"

namespace {

using MeLightRecord = PlayerProxy::RedDotData;

// The flags by their keys, in the record's order.
const std::array<std::pair<const char*, bool MeLightRecord::*>, 16> kMeLightFlags{{
    {"gmList", &MeLightRecord::gmList},
    {"chatList", &MeLightRecord::chatList},
    {"box", &MeLightRecord::box},
    {"giftMessage", &MeLightRecord::giftMessage},
    {"giftLog", &MeLightRecord::giftLog},
    {"achievement", &MeLightRecord::achievement},
    {"chatRoom", &MeLightRecord::chatRoom},
    {"collectBox", &MeLightRecord::collectBox},
    {"interactive", &MeLightRecord::interactive},
    {"publicationReset", &MeLightRecord::publicationReset},
    {"invitedSession", &MeLightRecord::invitedSession},
    {"collection", &MeLightRecord::collection},
    {"bingo", &MeLightRecord::bingo},
    {"mission", &MeLightRecord::mission},
    {"mall", &MeLightRecord::mall},
    {"privilegeMall", &MeLightRecord::privilegeMall},
}};

// A flag of the "light" object: a boolean, or null (false) where that is allowed; anything else is a fault.
bool MeLightFlag(const platform::Json& light, const char* key, bool required, bool& out) {
    // An absent key gives false either way; required only decides whether that counts as a fault.
    // A null passes even for a required key, while 1 or "true" is refused, because no number or
    // string is turned into a flag.
    auto it = light.find(key);
    if (it == light.end()) {
        out = false;
        return !required;
    }
    if (it->is_null()) {
        out = false;
        return true;
    }
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

// An answer without a code passes, and so do the string "200" and the number 200; another code, or
// one of another type, fails.
bool MeLightCodeIs200(const platform::Json& answer) {
    auto code = answer.find("code");
    return code == answer.end() || (code->is_string() && *code == "200") || (code->is_number() && *code == 200);
}

}  // namespace

void MeLightProxy::getLight() {
    if (!_RpcRequester) return;
    // The callback holds a reference of its own and tests it before use, as the answer comes later
    // than this call.
    platform::Ref<MeLightProxy> self = this;
    _RpcRequester->Request(
        kLightPath, "GET", platform::Json(), platform::Json(),
        [self](const platform::Json& answer) {
            if (self) self->OnLightAnswer(answer);
        },
        [](const ErrorInfo& error) { Debug::LogError("MeLightProxy: the red dots could not be read: " + error.Code); });
}

// Sends one flag and changes nothing here; the badge follows when the answer brings the flags
// back. A failed request is dropped without a log line, and the badge stays as it was.
void MeLightProxy::rpcUpdateLight(const MeLightUpdateInfo& info) {
    if (!_RpcRequester) return;
    platform::Ref<MeLightProxy> self = this;
    _RpcRequester->Request(
        kLightPath, "POST", platform::Json{{"name", info.name}, {"value", info.value}}, platform::Json(),
        [self](const platform::Json& answer) {
            if (self) self->OnLightAnswer(answer);
        },
        [](const ErrorInfo&) {});
}

void MeLightProxy::closeLight(const std::string& key) {
    if (key == "chatRoom") {
        closeLightLocal(key);
        return;
    }
    rpcUpdateLight(MeLightUpdateInfo{key, false});
}

void MeLightProxy::closeLightLocal(const std::string& key) {
    UpdateLight(key, false);
    RaiseBadges();
}

void MeLightProxy::showLight(const std::string& key) {
    UpdateLight(key, true);
    RaiseBadges();
}

void MeLightProxy::changeChatListState(bool chg) {
    UpdateLight("chatList", chg);
    RaiseBadges();
}

bool MeLightProxy::UpdateLight(const std::string& key, bool status) {
    if (!PlayerProxy::IsExist()) return false;
    // Taken by reference, so that the assignment below changes the player's own record and not a
    // copy.
    MeLightRecord& record = PlayerProxy::Instance()->PlayerRedDotData();
    for (const auto& [name, flag] : kMeLightFlags) {
        if (key == name) {
            record.*flag = status;
            return true;
        }
    }
    return false;
}

void MeLightProxy::OnLightAnswer(const platform::Json& answer) {
    if (!answer.is_object() || !MeLightCodeIs200(answer)) return;
    auto light = answer.find("light");
    // A missing or null "light" is not treated as a fault: nothing is logged and the flags stay.
    if (light == answer.end() || light->is_null()) return;
    if (!CheckPlayerLight(*light)) Debug::LogError("MeLightProxy: a \"light\" of the wrong shape; no flag changed");
}

bool MeLightProxy::CheckPlayerLight(const platform::Json& light) {
    if (!light.is_object() || !PlayerProxy::IsExist()) return false;
    // every flag is read before any is written, so that a faulty object changes none
    static constexpr const char* kRequired[] = {"box", "giftLog", "giftMessage", "achievement", "chatList"};
    static constexpr const char* kOptional[] = {"interactive",      "invitedSession", "collectBox",
                                                "publicationReset", "collection",     "bingo",
                                                "mission",          "mall",           "privilegeMall"};
    // The copy starts from the current flags, so gmList and chatRoom, which neither key list
    // names, keep their values. It is stored only after the last check: if box is a proper flag
    // but mall is 1, box does not change either.
    MeLightRecord next = PlayerProxy::Instance()->PlayerRedDotData();
    for (const char* key : kRequired) {
        bool value = false;
        if (!MeLightFlag(light, key, true, value)) return false;
        for (const auto& [name, flag] : kMeLightFlags)
            if (std::string_view(name) == key) next.*flag = value;
    }
    for (const char* key : kOptional) {
        bool value = false;
        if (!MeLightFlag(light, key, false, value)) return false;
        for (const auto& [name, flag] : kMeLightFlags)
            if (std::string_view(name) == key) next.*flag = value;
    }
    // Stored before the events go out, because RaiseBadges() reads the record and not this copy.
    PlayerProxy::Instance()->PlayerRedDotData(next);
    RaiseBadges();
    return true;
}

void MeLightProxy::RaiseBadges() {
    if (!PlayerProxy::IsExist()) return;
    const MeLightRecord& d = PlayerProxy::Instance()->PlayerRedDotData();
    _OnBoxEvent.Invoke(d.box);
    _OnGiftLogEvent.Invoke(d.giftLog);
    _OnGiftMessageEvent.Invoke(d.giftMessage);
    _OnGiftEvent.Invoke(d.giftLog || d.giftMessage);
    _OnCollectEvent.Invoke(d.collectBox);
    _OnShowNewsRedDotEvent.Invoke(d.publicationReset);
    _OnShowReferLinkRedDotEvent.Invoke(d.invitedSession);
    // In the lobby the menu badge stands for gifts, in the other menu types for chats: with
    // giftLog alone set, eLobby gives true and eGame gives false.
    _OnMenuEvent.Invoke(_curType == eMenuType::eLobby ? (d.giftLog || d.giftMessage)
                                                      : (d.chatList || d.gmList || d.chatRoom));
    _OnAchievementEvent.Invoke(d.achievement);
    _OnChatListEvent.Invoke(d.chatList);
    _OnGmListEvent.Invoke(d.gmList);
    _OnChatRoomEvent.Invoke(d.chatRoom);
    _OnInteractiveEvent.Invoke(d.interactive);
    _OnSocialEvent.Invoke(d.chatList || d.gmList || d.chatRoom || d.interactive || d.invitedSession);
    _OnPrivilegeMallRedDotEvent.Invoke(d.privilegeMall);
    _OnMallRedDotEvent.Invoke(d.mall);
    _OnMissionRedDotEvent.Invoke(d.mission);
}
