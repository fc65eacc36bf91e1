/*
 * Shows friends as rows and collects the input for following a new one. The list content asks the
 * row builder for each row and hands it a friend record, and the row turns the record's status
 * text into a look, a place and a room. Row buttons raise events with the stored record's values,
 * so Initialize has to come before them. The add form gathers a kind and a value, then sends both
 * in one event.
 */
#include "social/friends/FriendListPanels.h"

#include "content/I18n.h"
#include "foundation/core/Debug.h"
#include "foundation/core/UTC.h"
#include "foundation/dialogs/WindowManager.h"
#include "platform/core/SceneObject.h"
#include "social/profile/ProfileViews.h"

namespace {

std::vector<std::string> FriendPanelSplit(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Empty parts are kept: "a_" gives "a" and "". A text without "_" gives one part, even when
    // empty, so part 0 can be read without a check.
    for (size_t at = text.find('_'); at != std::string::npos; at = text.find('_', start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

// ---- one row ----

FriendShowTypeEvent* FriendListElement::Current() {
    // The first entry with the current status wins; a scene may leave a status without one, so
    // callers test for null.
    for (auto& entry : _OnStateEvents)
        if (entry.Status == _status) return &entry;
    return nullptr;
}

void FriendListElement::Initialize(const ::FriendData& data) {
    _friendData = data;
    const std::vector<std::string> parts = FriendPanelSplit(data.status);
    // In a game the status is settled in two steps. For "77_5" the row first takes the online
    // look, then OnStatus gets "77", the status becomes onlienInGame, the room event gets 5, and
    // the layout event near the end applies the in-game look.
    _status = data.status == "offline" ? eFriendShowType::offline : eFriendShowType::onlien;
    if (FriendShowTypeEvent* look = Current()) look->OnLayout.Invoke();
    if (data.status == "offline") {
        const int64_t seconds = UTC::GetPeriodTime(data.lastLogin);
        // The event carries 32 bits, so longer periods are capped at INT32_MAX.
        OnLastLogin.Invoke(seconds > INT32_MAX ? INT32_MAX : static_cast<int32_t>(seconds));
    } else if (data.status == "lobby") {
        if (FriendShowTypeEvent* look = Current()) look->OnPostionEvent.Invoke("placeLobby");
    } else if (parts.size() < 2) {
        if (FriendShowTypeEvent* look = Current()) look->OnPostionEvent.Invoke(data.status);
    } else {
        OnStatus.Invoke(parts[0]);
        _status = eFriendShowType::onlienInGame;
        int32_t room = 0;
        try {
            // stoi reads leading digits, so "5a" gives 5; text without digits or a number out of
            // range throws.
            room = std::stoi(parts[1]);
        } catch (const std::exception&) {
            room = 0;  // a room that is no number shows as 0
        }
        _OnRoom.Invoke(room);
    }
    _OnNickName.Invoke(data.nickName);
    _OnLevel.Invoke(std::to_string(data.level));
    _OnAvatar.Invoke(data.avatar);
    _OnCountry.Invoke(data.countryCode);
    if (FriendShowTypeEvent* look = Current()) look->OnLayout.Invoke();
    _OnBlockedEvent.Invoke(data.isBlocked);
    _OnForceUpdate.Invoke();
}

void FriendListElement::CheckLastLoginTime(int64_t time) {
    // Exactly one of the two events gets true: 3 gives the time display, 4 the over display.
    const bool over = time >= 4;
    _OnOfflineOverEvent.Invoke(over);
    _OnOfflineTimeEvent.Invoke(!over);
}

std::string FriendListElement::SlotJoinText(const ::FriendData& data) {
    // Status "77_5" with room "5" and group "77_5_1" gives "0/77/5/77_5_1".
    return "0/" + FriendPanelSplit(data.status)[0] + "/" + data.room + "/" + data.slotMacGroupId;
}

void FriendListElement::OnJoinGame() {
    if (_friendData.status == "lobby" || _friendData.status == "offline") {
        if (WindowManager::IsExist())
            WindowManager::Instance()->Alert(Mgl::I18n::Instance().__("playTogetherPlayerNotPlaying"));
        return;
    }
    // Fish games get the raw status text; other kinds get the joined slot text.
    if (_friendData.gameType == "fish")
        _OnJoinFishGameEvent.Invoke(_friendData.status);
    else
        _OnJoinGameEvent.Invoke(SlotJoinText(_friendData));
}

void FriendListElement::Despawn() {
    sceneObject()->SetActive(false);
    platform::Object::Destroy(sceneObject());
}

// ---- the list ----

void FriendListContent::Add(const FriendData& data) {
    if (!_rowBuilder) return;
    // The index is the number of rows already there, counted before the builder runs. A builder
    // that returns null skips that friend.
    if (FriendListElement* row = _rowBuilder(*sceneObject(), RowCount())) row->Initialize(data);
}

void FriendListContent::Initialize(const FriendListMain& htMain) {
    // Only appends: rows of an earlier fill stay until Despawn.
    for (const FriendData& data : htMain.FriendDataList) Add(data);
}

void FriendListContent::InitializeOnline(const FriendListMain& htMain) {
    for (const FriendData& data : htMain.FriendDataList)
        if (data.status != "offline") Add(data);
}

int32_t FriendListContent::RowCount() const {
    return profile_rows::Count(*sceneObject());
}

void FriendListContent::Despawn() {
    profile_rows::Remove(*sceneObject());
}

// ---- the add form ----

void FriendListAddorRemove::SetAddFriendType(const std::string& check) {
    if (check == "id") {
        _friendAddorRemoveData.type = eAddFriendType::ID;
    } else if (check == "name") {
        _friendAddorRemoveData.type = eAddFriendType::NickName;
    } else {
        // An unknown word is logged and the earlier choice stays.
        Debug::LogErrorFormat("[Log][Error] Friend Type Error check is {0}", check);
    }
}

void FriendListAddorRemove::SendFriendAction(const std::string& action) {
    (void)action;
    _OnFriendAddorRemoveDataEvent.Invoke(_friendAddorRemoveData);
}
