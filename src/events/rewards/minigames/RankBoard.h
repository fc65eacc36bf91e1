// The lucky wheel's rank board of big prizes ("/api/luckyWheel/board"): the latest big prizes of all
// players in a normal and a premium list, five rows shown, and the player's own new big prize slid in at
// the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/rewards/minigames/LuckyWheelRecords.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;
class PhotoSticker;
namespace platform {
class Animator;
class Text;
class Image;
class SceneObject;
}  // namespace platform

// One row of the board.
class RankItemManager : public platform::Component {
  public:
    platform::Ref<PhotoSticker> _avatarPS;
    platform::Ref<platform::Text> _award, _name, _time;

    std::string Image() const { return _picUrl; }
    std::string Name() const;
    std::string Time() const;
    std::string Award() const;

    void SetRankInfo(const std::string& picurl, const std::string& name, const std::string& award, int64_t timestamp);
    // The time text of a row: "yyyy/MM/dd HH:mm".
    static std::string TimeText(int64_t timestamp);

  private:
    std::string _picUrl;
    int64_t _timestamp = 0;
    friend class RankBoardManager;
};

class RankBoardManager : public MonoSingleton<RankBoardManager> {
  public:
    static constexpr int32_t kRows = 5;

    std::vector<RandPlayerData> _normalPlayerRankList, _premiumPlayerRankList;
    std::vector<platform::Ref<RankItemManager>> _normalItems;  // the five visible rows
    std::vector<platform::Ref<RankItemManager>> _upDateItems;  // the rows shown while the list slides
    platform::Ref<RankItemManager> _newItem;                   // the player's own new record
    platform::Ref<platform::SceneObject> _noRankinBoardText;
    platform::Ref<platform::Animator> _animator;  // the wheel's: its "RankUpdate" is 1 after an on-board prize
    int32_t _count = 0;
    bool _StatusPremium = false;
    std::string _myPicUrl;
    Event<> _OnStatusPremium, _OnStatusNormal;

    const std::string& MyPicUrl() const { return _myPicUrl; }
    void MyPicUrl(const std::string& value) {
        if (value != _myPicUrl) _myPicUrl = value;
    }

    void SetPlayerRankData(const platform::Json& dataList, bool isPremium);
    void ResetRankData();
    void AddNewRewardData(const RandPlayerData& newData, bool isPremium);
    void ShowCurRank(bool isPrenium);
    void RankStatusControl();
    void UpDateRank();
    void SetNewRankBoard();
    void SetNewRecordData(const std::string& awardContent, int64_t timeStamp);
    void SetNormalRank(int32_t index, const std::string& picUrl, const std::string& playerName,
                       const std::string& award, int64_t timeStamp);
    void SetNoRankBoard(bool hasRand);
    void DisableNormalRank();
    // The last prize of the wheel is a board prize: the player's own record slides in.
    bool RankUpdate() const;

  private:
    static void Show(const platform::Ref<RankItemManager>& row, bool on);
};

class RankBoardRequest : public platform::Component {
  public:
    static constexpr const char* kBoardPath = "/api/luckyWheel/board";

    platform::Ref<RpcRequester> _requester;
    platform::Ref<RankBoardManager> _rankBoardManager;
    Event<> _OnSendBefore, _OnSendAfter;
    BoolEvent _OnPremiumPageEvent;

    void SetRankBoard(int32_t diamondLevel, bool isSN);
    void SetCurRankBoard();
    void SetBoard(const platform::Json& answer);
};
