// The friend page's parts: the list (FriendListContent: every friend, or only those online), one row
// (FriendListElement: whereabouts, nickname, level, avatar, country, blocked mark and the row's buttons)
// and the form that follows a new player by id or by nickname (FriendListAddorRemove). Rows come from
// the scene's row builder under the list's object; Despawn() removes them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "social/friends/FriendData.h"
#include "store/PresentStorePlayerData.h"

enum class eFriendShowType : int32_t { onlien = 0, onlienInGame = 1, offline = 2 };

struct FriendShowTypeEvent {
    eFriendShowType Status = eFriendShowType::onlien;
    Event<> OnLayout;
    StringEvent OnPostionEvent;
};

class FriendListElement : public platform::Component {
  public:
    std::vector<FriendShowTypeEvent> _OnStateEvents;
    StringEvent _OnNickName, _OnLevel, OnStatus;
    IntEvent OnLastLogin;  // seconds since the last log-in
    StringEvent _OnAvatar, _OnCountry;
    IntEvent _OnRoom;
    StringEvent _OnOpenPlayerInfoEvent;
    Event<> _OnForceUpdate;
    BoolEvent _OnBlockedEvent, _OnOfflineTimeEvent, _OnOfflineOverEvent;
    StringEvent _OnInviteEvent, _OnAskPresentEvent;
    PresentStorePlayerDataEvent _OnOtherGiftEvent;
    StringEvent _OnJoinGameEvent, _OnJoinFishGameEvent;

    eFriendShowType Status() const { return _status; }
    void Status(eFriendShowType status) { _status = status; }
    const ::FriendData& FriendData() const { return _friendData; }

    void Initialize(const ::FriendData& data);
    void CheckLastLoginTime(int64_t time);
    void OpenPlayerInfo() { _OnOpenPlayerInfoEvent.Invoke(_friendData.uid); }
    void ClickAskPresent() { _OnAskPresentEvent.Invoke(_friendData.uid); }
    void Invite() { _OnInviteEvent.Invoke(_friendData.uid); }
    void ClickGift() { _OnOtherGiftEvent.Invoke(PresentStorePlayerData{_friendData.uid, _friendData.nickName}); }
    void OnJoinGame();
    void ResetLayout() {}
    void Despawn();

    // The slot join text of a friend in a game: "0/game/room/group", the game being the status's first part.
    static std::string SlotJoinText(const ::FriendData& data);

  private:
    FriendShowTypeEvent* Current();

    eFriendShowType _status = eFriendShowType::onlien;
    ::FriendData _friendData;
};

class FriendListContent : public platform::Component {
  public:
    using RowBuilder = std::function<FriendListElement*(platform::SceneObject& parent, int32_t index)>;
    RowBuilder _rowBuilder;

    void Initialize(const FriendListMain& htMain);
    void InitializeOnline(const FriendListMain& htMain);
    void Despawn();
    int32_t RowCount() const;

  private:
    void Add(const FriendData& data);
};

class FriendListAddorRemove : public platform::Component {
  public:
    Event<> _OnAddListInitEvent, _OnActionBackEvent;
    FriendAddorRemoveDataEvent _OnFriendAddorRemoveDataEvent;

    const FriendAddorRemoveData& Data() const { return _friendAddorRemoveData; }
    void SetAddFriendType_NickName(bool check) {
        if (check) _friendAddorRemoveData.type = eAddFriendType::NickName;
    }
    void SetAddFriendType_ID(bool check) {
        if (check) _friendAddorRemoveData.type = eAddFriendType::ID;
    }
    void SetAddFriendType(const std::string& check);
    void SetValue(const std::string& value) { _friendAddorRemoveData.value = value; }
    void AddListInitialized() { _OnAddListInitEvent.Invoke(); }
    // Follows the entered player by the chosen kind (id or nickname).
    void SendFriendAction(const std::string& action);
    void ActionBack() { _OnActionBackEvent.Invoke(); }

  private:
    FriendAddorRemoveData _friendAddorRemoveData;
};
