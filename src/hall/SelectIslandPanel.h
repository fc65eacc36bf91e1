// SelectIslandPanel and its parts: the island panel of a title whose machines stand in groups. It lists
// the islands of the player's game and room page by page ("/api/slotMac/list" with "current", "action",
// "skip" and "showEmpty"), each island's seats with their state and players, and, for a dart board, the
// island's score, cells and players. A seat moves the player there (MachineChange::SpecifyGroupNumber).
//
//   panel->OpenPanel();      // the page of the player's own island ("current")
//   panel->ChangeRight();    // "action" "next", "skip" the last island shown
//   panel->SwitchEmptySetting();   // empty islands shown or not, from the start ("switch")
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "hall/DartBoardData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

namespace platform {
class Button;
class SceneObject;
class Transform;
}  // namespace platform
class RpcExchange;
class RpcRequester;

struct SelectIslandPlayerData {
    std::string uid;
    std::string nickname;
    std::string avatar;
    int64_t pokeScore = 0;
    std::string status;
    int32_t groupNumber = 0;
    int32_t number = 0;
};

class SelectIslandPlayerDataEvent : public Event<SelectIslandPlayerData> {};

// One seat of an island.
class SelectIslandSeatItem : public platform::Component {
  public:
    Event<> _OnInitial;
    IntEvent _OnNumber;
    StringEvent _OnStatus;
    StringEvent _OnUid;
    StringEvent _OnAvatar;
    StringEvent _OnNickName;
    LongEvent _OnPokeScore;
    Event<> _OnSelfPanel;
    StringEvent OnOpenPlayerInfo;
    IntIntEvent OnChangeSlotMacNumber;
    int32_t GroupNumber = -1;

    void Initialize(const SelectIslandPlayerData& data);
    void SetNormalValue(int32_t number, const std::string& status, int32_t groupNumber);
    void SetPlayerInfo(const std::string& uid, const std::string& avatar, const std::string& nickname, int64_t score);
    void OpenPlayerInfo() { OnOpenPlayerInfo.Invoke(_uid); }
    void ChangeSlotMacNumber() { OnChangeSlotMacNumber.Invoke(_number, GroupNumber); }
    int32_t Number() const { return _number; }
    void Number(int32_t v) { _OnNumber.Invoke(_number = v); }
    const std::string& Status() const { return _status; }
    void Status(const std::string& v) { _OnStatus.Invoke(_status = v); }
    const std::string& Uid() const { return _uid; }
    void Uid(const std::string& v) { _OnUid.Invoke(_uid = v); }
    void Avatar(const std::string& v) { _OnAvatar.Invoke(_avatar = v); }
    void NickName(const std::string& v) { _OnNickName.Invoke(_nickName = v); }
    void PokeScore(int64_t v) { _OnPokeScore.Invoke(_pokeScore = v); }

  private:
    int32_t _number = 0;
    std::string _status, _uid, _avatar, _nickName;
    int64_t _pokeScore = 0;
};

// One island.
class SelectIslandGroupItem : public platform::Component {
  public:
    platform::Ref<platform::Transform> IslandSeatLayout;
    BoolEvent _OnShowEvent;
    Event<> _OnInitial;
    StringEvent _OnGroupId;
    IntEvent _OnGroupNumber;
    LongEvent _OnIslandScore;
    std::vector<SelectIslandPlayerDataEvent> _OnSelectIslandPlayerDataEvent;  // one per seat, in order
    DartBoardItemListDataEvent _OnDartBoardItemListDataEvent;
    DartBoardPlayerDataEvent _OnDartBoardPlayerDataEvent;

    void SetNormalValue(const std::string& groupId, int32_t groupNumber);
    void SetChildSlotMac(const platform::Json& group);
    void SetDartBoardData(const platform::Json& group);
    void SetDartBoardPlayerData(const platform::Json& group);
    void SetMechActive(int32_t type);
    void DespawnObject();
    const std::string& GroupId() const { return _groupId; }
    void GroupId(const std::string& v) { _OnGroupId.Invoke(_groupId = v); }
    int32_t GroupNumber() const { return _groupNumber; }
    void GroupNumber(int32_t v) { _OnGroupNumber.Invoke(_groupNumber = v); }

  private:
    std::string _groupId;
    int32_t _groupNumber = -1;
};

class SelectIslandPanel : public platform::Component {
  public:
    static constexpr const char* kListPath = "/api/slotMac/list";

    platform::Ref<RpcRequester> _RpcRequester;
    std::vector<platform::Ref<platform::Transform>> IslandItemLayout;  // the island slots
    std::string IslandItemSample = "Sample_SelectIslandGroupItem";
    platform::Ref<platform::SceneObject> LoadingWaitPanel;
    platform::Ref<platform::Button> LeftClick, RightClick;
    Event<> _OpenPanel, _ClosePanel, _InitialPage;
    IntEvent _RoomType;
    StringEvent PageInfo;
    StringEvent OnOpenPlayerInfo;
    int32_t lastTotalPage = -1;
    int32_t lastCurrentPage = -1;
    int32_t _LastIslandNumber = -1;
    int32_t _FirstIslandNumber = -1;
    std::string _ShowEmpty = "0";
    // Wires each seat of a new island (the move to a seat, the profile of its player).
    std::function<void(SelectIslandGroupItem&)> _OnIslandSpawned;

    void OpenPanel();
    void ChangeLeft() { GetSlotMacList("pre"); }
    void ChangeRight() { GetSlotMacList("next"); }
    void SwitchEmptySetting();
    void ClosePanel();
    void OpenPlayerInfo(const std::string& uid) { OnOpenPlayerInfo.Invoke(uid); }
    void LeaveIsland();
    void GetSlotMacList(const std::string& action);
    void StopGetSlotMacList();
    void ControlClickButton(int32_t total, int32_t current);
    int32_t LastIslandNumber() const { return _LastIslandNumber; }
    int32_t FirstIslandNumber() const { return _FirstIslandNumber; }
    const std::string& ShowEmpty() const { return _ShowEmpty; }
    // The query of a load with `action` ("" for the own island's page).
    platform::Json ListQuery(const std::string& action) const;
    void OnListAnswer(const platform::Json& answer);
    std::vector<SelectIslandGroupItem*> Islands() const;

  private:
    void DespawnIslands();
    platform::Routine Load(std::string action);
    platform::Coroutine _load;
};
