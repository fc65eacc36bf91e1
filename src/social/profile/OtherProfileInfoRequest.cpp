/*
 * Loads another player's profile and turns the answer into a run of scene events, keeping the id,
 * name, phone status, lists and whereabouts for the buttons that act on them later. Requests go
 * through one gate, and the follow and block actions share Act, which adds the prompt and the
 * analytics event to their own success step. Joining sends nothing: it builds a text from the
 * stored whereabouts and hands it to an event. A profile therefore has to be read before the other
 * operations, since until then the stored id is empty and the whereabouts name no game.
 */
#include "social/profile/OtherProfileInfoRequest.h"

#include "content/I18n.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/services/Clipboard.h"
#include "platform/ui/Text.h"
#include "services/FirebaseAnalyticsManager.h"
#include "slot/core/GameProxy.h"
#include "social/profile/ProfileReaders.h"

using platform::Json;
namespace other_read = profile_read;

namespace {

std::string OtherProfileText(const std::string& key) {
    return Mgl::I18n::Instance().__(key);
}

// Without a window manager the text is dropped, so answers can still be handled where no dialogs
// exist.
void OtherProfileAlert(const std::string& text) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Alert(text);
}

void OtherProfilePrompt(const std::string& text) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(text);
}

// The alert of a failed action: the text the code names, else the server's message.
void OtherProfileError(const ErrorInfo& error, std::initializer_list<std::pair<const char*, const char*>> byCode) {
    // The first matching code wins. An empty list skips the loop, so callers pass {} to show the
    // server's message for every failure.
    for (const auto& [code, key] : byCode) {
        if (error.Code == code) return OtherProfileAlert(OtherProfileText(key));
    }
    OtherProfileAlert(error.Message);
}

// Gives null when the holder is no object, the key is missing or its value is of another type. The
// pointer leads into the holder and is valid only as long as that lives unchanged.
const Json* OtherProfileObject(const Json& holder, const char* key) {
    if (!holder.is_object()) return nullptr;
    auto it = holder.find(key);
    return it != holder.end() && it->is_object() ? &*it : nullptr;
}

}  // namespace

std::string OtherProfileInfoRequest::Location() const {
    return GameProxy::IsExist() ? GameProxy::Instance()->GameId() : std::string();
}

// ---- the profile ----

void OtherProfileInfoRequest::GetOtherUserData(const std::string& uid) {
    // Without a player proxy the own id cannot be compared, so any id that is not empty is
    // requested. The uid travels as the query; the body stays empty.
    if (uid.empty() || (PlayerProxy::IsExist() && uid == PlayerProxy::Instance()->Id())) return;
    _gate.Send<OtherProfileInfoRequest>(
        this, _RpcRequester.get(), kInfoPath, "GET", Json(), Json{{"uid", uid}},
        [](OtherProfileInfoRequest& self, const Json& answer) { self.ReadProfileAnswer(answer); },
        [](OtherProfileInfoRequest&, const ErrorInfo& error) {
            // This one code has its own text; any other failure shows the server's message.
            OtherProfileError(error, {{"012.002", "a078"}});
        });
}

bool OtherProfileInfoRequest::ReadProfileAnswer(const Json& answer) {
    if (!answer.is_object() || !answer.contains("data")) return false;
    static const Json kNone = Json::object();
    // A "data" that is present but no object, such as null, is read as an empty object: the events
    // are still raised and the panel still opens. Only a missing key ends the reading. The empty
    // object is static because data is a reference to it.
    const Json& data = answer["data"].is_object() ? answer["data"] : kNone;

    _OtherPlayerName = other_read::Text(data, "nickname");
    _OnOtherNickName.Invoke(_OtherPlayerName);
    _OnOtherAvatar.Invoke(other_read::Text(data, "avatar"));
    const std::string intro = other_read::Text(data, "intro");
    // A player without an introduction gets a localized placeholder in place of an empty line.
    _OnOtherIntro.Invoke(intro.empty() ? OtherProfileText("06060") : intro);
    _OnOtherLocate.Invoke(other_read::Text(data, "locate"));
    // This id is what following, blocking, asking for a present, gifts and chat use from here on.
    _OtherPlayerUId = other_read::Text(data, "uid");
    _OnOtherUID.Invoke(_OtherPlayerUId);
    _OnFBConnect.Invoke(other_read::Flag(data, "fbConnected"));
    _OnOtherFBAccount.Invoke(other_read::Text(data, "regType") == "AF");
    _OnLineConnect.Invoke(other_read::Flag(data, "lineConnected"));
    _OnOtherLevel.Invoke(other_read::Int(data, "lv"));
    _OnOtherCredit.Invoke(other_read::Int(data, "credit"));
    _OnOtherLevelExp.Invoke(other_read::Int(data, "lvExp"));
    _OnOtherLevelNextExp.Invoke(other_read::Int(data, "lvNextExp"));
    _OtherPlayerTelStatus = other_read::Text(data, "telStatus");
    _OnOtherTelStatus.Invoke(_OtherPlayerTelStatus);
    _OnOtherVip.Invoke(other_read::Int(data, "vip"));
    _OnOtherVipExp.Invoke(other_read::Int(data, "vipExp"));
    _OnOtherLastLogin.Invoke(other_read::Long(data, "lastLogin"));
    _OnOtherIsFriend.Invoke(other_read::Flag(data, "isFriend"));
    const bool blocked = other_read::Flag(data, "isBlocked");
    _OnOtherIsBlocked.Invoke(blocked);
    // Unlike the other numbers, the follower count is raised only when the key is there, so
    // listeners otherwise keep what they last showed.
    if (data.contains("followers")) _OnFollowEvent.Invoke(other_read::Double(data, "followers"));
    // Private chat is offered exactly when the player is not blocked. BlacklistAdd and
    // BlacklistRemove raise the same pair of events, and the two must stay opposite.
    _OnShowPrivateChatEvent.Invoke(!blocked);
    _isTrx = other_read::Flag(data, "isTrx");
    _isChat = other_read::Flag(data, "isChat");

    // Each list is stored before its event is raised, so a listener that reads the member instead
    // of the argument finds the new profile's list.
    _titleItemDatas = other_read::Titles(answer);
    _OnTitleItemDatasEvent.Invoke(_titleItemDatas);
    _medalItemData = other_read::Medals(answer);
    _OnMedalItemDatasEvent.Invoke(_medalItemData);
    _presentBoxElementDatas = other_read::Presents(answer);
    _OnPresentBoxElementDatasEvent.Invoke(_presentBoxElementDatas);
    _stampAlbumTextureDatas = other_read::Stamps(answer);
    _OnStampAlbumTextureDatasEvent.Invoke(_stampAlbumTextureDatas);
    if (answer.contains("plateImages")) {
        const std::vector<PlateImageInfo> plates = other_read::Plates(answer);
        // Bounded by both sizes: with four plate events, six plates fill all four and the last two
        // are ignored, while two plates raise events 0 and 1 and leave 2 and 3 silent.
        for (size_t i = 0; i < plates.size() && i < _OnPlateImageInfoEvent.size(); ++i)
            _OnPlateImageInfoEvent[i].Invoke(plates[i]);
    }

    _profileStatusData = ReadProfileStatus(answer);
    _OnPlayerState.Invoke(_profileStatusData);
    // Everything but the exact text "offline" counts as online, "lobby" included; OnJoinGame sorts
    // out the lobby when the button is pressed.
    const bool online = _profileStatusData.state != "offline";
    _OnPresentButtonStatusEvent.Invoke(online);
    _OnTogetherButtonStatusEvent.Invoke(online);
    _OnIsPremium.Invoke(other_read::Flag(data, "isPremium"));
    // Raised last, after all values have gone out, so the panel does not open on the previous
    // player's data.
    _OpenPanel.Invoke();
    return true;
}

// A slot record wins over a fish record when the answer holds both, and only these two set inGame.
// With neither, state takes the plain "status" text, such as "lobby" or "offline", instead of a
// game id.
ProfileStatusData OtherProfileInfoRequest::ReadProfileStatus(const Json& answer) {
    ProfileStatusData status;
    static const Json kNone = Json::object();
    const Json* dataObject = OtherProfileObject(answer, "data");
    const Json& data = dataObject ? *dataObject : kNone;
    if (const Json* slot = OtherProfileObject(answer, "playingSlotMac")) {
        status.group = other_read::Text(*slot, "groupId");
        status.number = other_read::Int(*slot, "number");
        status.room = other_read::Int(*slot, "room");
        status.state = other_read::AsText(*slot, "gameId");
        status.inGame = true;
    } else if (const Json* fish = OtherProfileObject(answer, "playingFishMac")) {
        status.number = 0;
        status.group = "";
        status.room = other_read::Int(*fish, "room");
        status.state = other_read::AsText(*fish, "gameId");
        status.tableId = other_read::AsText(*fish, "tableId");
        status.seatNumber = other_read::Int(*fish, "seatNumber");
        status.inGame = true;
    } else {
        status.inGame = false;
        status.state = other_read::Text(data, "status");
    }
    // Read from "data" in all three cases. JoinText picks its format by this value, not by which
    // record was found.
    status.gameType = other_read::Text(data, "gameType");
    return status;
}

// ---- follow and block ----

void OtherProfileInfoRequest::Interacted(const char* actionType) {
    FirebaseAnalyticsManager::SendLogEvent("profile_interact", {{"action_type", actionType}});
}

// Sends one POST and, on success, runs the caller's step first, then prompts the server's message,
// then logs the action. The actionType pointer is kept until the answer comes, so it must outlive
// the request, as the callers' literals do. The fail function is called unchecked and must not be
// empty.
void OtherProfileInfoRequest::Act(const char* path, const Json& body, const char* actionType,
                                  std::function<void(OtherProfileInfoRequest&, const Json&)> ok,
                                  std::function<void(const ErrorInfo&)> fail) {
    _gate.Send<OtherProfileInfoRequest>(
        this, _RpcRequester.get(), path, "POST", body, Json(),
        [ok = std::move(ok), actionType](OtherProfileInfoRequest& self, const Json& answer) {
            ok(self, answer);
            OtherProfilePrompt(other_read::Text(answer, "message"));
            Interacted(actionType);
        },
        [fail = std::move(fail)](OtherProfileInfoRequest&, const ErrorInfo& error) { fail(error); });
}

void OtherProfileInfoRequest::FriendAdd() {
    Act(
        kFriendPath, Json{{"action", "add"}, {"uid", _OtherPlayerUId}}, "follow",
        [](OtherProfileInfoRequest& self, const Json&) {
            self._OnOtherIsFriend.Invoke(true);
            self._OnUpLoadFriendList.Invoke();
        },
        [](const ErrorInfo& error) { OtherProfileError(error, {}); });
}

void OtherProfileInfoRequest::FriendRemove() {
    platform::Ref<OtherProfileInfoRequest> self(this);
    // Runs when the dialog is confirmed, which can be long after this method returned, so it holds
    // a Ref and stops if the object is gone by then.
    auto confirmed = [self] {
        if (!self) return;
        self->Act(
            kFriendPath, Json{{"action", "remove"}, {"uid", self->_OtherPlayerUId}}, "unfollow",
            [](OtherProfileInfoRequest& s, const Json&) {
                s._OnOtherIsFriend.Invoke(false);
                s._OnUpLoadFriendList.Invoke();
            },
            [](const ErrorInfo& error) { OtherProfileError(error, {}); });
    };
    // Without a window manager nobody can be asked, and the removal goes ahead at once.
    if (WindowManager::IsExist())
        WindowManager::Instance()->Confirm(OtherProfileText("sureRemove"), confirmed);
    else
        confirmed();
}

void OtherProfileInfoRequest::BlacklistAdd(const std::string& uid) {
    Act(
        kBlacklistPath, Json{{"action", "add"}, {"uid", uid}}, "blacklist add",
        [uid](OtherProfileInfoRequest& self, const Json&) {
            // Updates the button and the chat entry at once, without loading the profile again.
            // The id is captured, so the blacklist event names the player the request was sent
            // for.
            self._OnOtherIsBlocked.Invoke(true);
            self._OnShowPrivateChatEvent.Invoke(false);
            self._OnAddBlackList.Invoke(uid);
            self._OnUpLoadFriendList.Invoke();
        },
        [](const ErrorInfo& error) {
            OtherProfileError(error, {{"018.0022", "07020"}});
        });
}

void OtherProfileInfoRequest::BlacklistRemove() {
    // Copied before sending, so the request and the later event name the same player even if
    // _OtherPlayerUId has changed by the time the answer arrives.
    const std::string uid = _OtherPlayerUId;
    Act(
        kBlacklistPath, Json{{"action", "remove"}, {"uid", uid}}, "blacklist remove",
        [uid](OtherProfileInfoRequest& self, const Json&) {
            self._OnOtherIsBlocked.Invoke(false);
            self._OnShowPrivateChatEvent.Invoke(true);
            self._OnRemoveBlackList.Invoke(uid);
            self._OnUpLoadFriendList.Invoke();
        },
        [](const ErrorInfo& error) {
            OtherProfileError(error, {{"018.0022", "07020"}, {"018.004", "a078"}});
        });
}

// ---- presents, gifts, chat ----

void OtherProfileInfoRequest::ClickPresentAsk() {
    // Raised on every click, before the cooldown flag is read; while the flag is set, the click
    // ends here and no request goes out. The flag is changed only through PresentAskCD(bool), not
    // by a successful request.
    _OnCheckPresentAskEvent.Invoke();
    if (_presentAskCD) return;
    _gate.Send<OtherProfileInfoRequest>(
        this, _RpcRequester.get(), kPresentAskPath, "POST", Json{{"uid", _OtherPlayerUId}}, Json(),
        [](OtherProfileInfoRequest& self, const Json&) {
            self._OnPresentAskEvent.Invoke();
            OtherProfilePrompt(OtherProfileText("askPresentSuccess"));
            Interacted("request present");
        },
        [](OtherProfileInfoRequest&, const ErrorInfo& error) { OtherProfileError(error, {}); });
}

void OtherProfileInfoRequest::PresentAskCDMsg(int32_t sec) {
    std::string text = OtherProfileText("askPresentCountDown");
    const std::string secs = std::to_string(sec);
    // Replaces every "{secs}", which is six characters long. With 30 seconds the mark becomes "30"
    // and the search goes on two characters later, behind the inserted number, so inserted text is
    // not searched again.
    for (size_t at = text.find("{secs}"); at != std::string::npos; at = text.find("{secs}", at + secs.size()))
        text.replace(at, 6, secs);
    OtherProfilePrompt(text);
}

void OtherProfileInfoRequest::ClickGift(const std::string& id, const std::string& nickName) {
    _OnOtherGiftEvent.Invoke(PresentStorePlayerData{id, nickName});
}

// Judges by the flag of the last profile read, which is false until one has been; a false result
// has already shown its alert, so the caller need not add one.
bool OtherProfileInfoRequest::CheckPlayerQualifications() {
    if (_isTrx) return true;
    OtherProfileAlert(OtherProfileText("a143"));
    return false;
}

void OtherProfileInfoRequest::CheckCommunity() {
    // This is the own player's phone status, while CheckPhoneConfirmBtn looks at the shown
    // player's. Without a player proxy the own player counts as not verified and the dialog
    // appears.
    if (PlayerProxy::IsExist() && PlayerProxy::Instance()->GetTelStatus() == "verified") return;
    if (WindowManager::IsExist())
        WindowManager::Instance()->Confirm("請進行手機認證已開啟聊天功能", std::string("前往認證"),
                                           std::string("下次再說"), std::string(), WindowManager::Action(),
                                           WindowManager::Action());
}

std::string OtherProfileInfoRequest::CheckPhoneConfirmBtn() const {
    if (_OtherPlayerTelStatus == "unverified") return OtherProfileText("06041");
    if (_OtherPlayerTelStatus == "verifying") return OtherProfileText("06061");
    if (_OtherPlayerTelStatus == "verified") return OtherProfileText("06035");
    // Any other status, including the empty one before a profile is read, gives no button text.
    return "";
}

// ---- joining ----

std::string OtherProfileInfoRequest::JoinText(const ProfileStatusData& s) {
    // A seat the answer did not name (a key missing reads as -1) joins nothing.
    if (!s.inGame || s.state.empty() || s.room < 0) return "";
    // For example, state "g5", room 3, table "t2" and seat 1 give "g5_3_t2_1". The machine number
    // plays no part here, so its check comes only after this branch.
    if (s.gameType == "fish")
        return s.state + "_" + std::to_string(s.room) + "_" + s.tableId + "_" + std::to_string(s.seatNumber);
    if (s.number < 0) return "";
    // For example, number 12, state "g5", room 3 and group "A" give "12/g5/3/A".
    return std::to_string(s.number) + "/" + s.state + "/" + std::to_string(s.room) + "/" + s.group;
}

void OtherProfileInfoRequest::OnJoinGame() {
    const ProfileStatusData& s = _profileStatusData;
    // These two states get an explanation for the user. Other whereabouts without a join text end
    // silently below.
    if (s.state == "lobby" || s.state == "offline") {
        OtherProfileAlert(OtherProfileText("playTogetherPlayerNotPlaying"));
        return;
    }
    const std::string text = JoinText(s);
    if (text.empty()) return;  // somewhere that is no seat of a game: nothing to join
    Interacted("join");
    // The same test as in JoinText, so each event receives the format made for it; change both
    // together.
    if (s.gameType == "fish")
        _OnJoinFishGameEvent.Invoke(text);
    else
        _OnJoinGameEvent.Invoke(text);
}

void OtherProfileInfoRequest::CopyText(const platform::Text* text) {
    // A missing label leaves the clipboard as it was.
    if (!text) return;
    platform::Clipboard::setText(text->text());
    if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(Mgl::I18n::Instance().__("copySuccess"));
}
