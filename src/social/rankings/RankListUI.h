// The screens of the lobby's rank lists: RankListUIController makes one tab per list, titled with the
// lists' show names; RankDetailUIController shows the list on show in the recycling list, with the
// templates configured for its name, and the player's own row; RankDetailItemManager is one row.
// RankDetail is a self-contained fetcher of one list configured in the scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "social/profile/ProfileRecordEvents.h"
#include "social/rankings/RankProxy.h"

namespace platform {
class ScrollRect;
class Text;
}  // namespace platform

class DynamicPageController;
class DynamicScrollContent;
class DynamicScrollElement;
class GameNameParameter;
class RankDetailUIController;
class RpcRequester;

class RankListUIController : public platform::Component {
  public:
    platform::Ref<DynamicPageController> _dynamicPageController;
    Event<> _OnSettedPageTitle;

    void SetPageTitle();
    const std::vector<RankItem>& RankItems() const { return _rankItems; }

  private:
    std::vector<RankItem> _rankItems;
};

// The row templates of one list name.
struct DetailItemsByListName {
    std::string ListName;
    std::vector<platform::Ref<DynamicScrollElement>> ConstRankDetailItems;   // the first places
    std::vector<platform::Ref<DynamicScrollElement>> NormalRankDetailItems;  // the other rows
    StringEvent _OnGetListName;
};

class RankDetailUIController : public platform::Component {
  public:
    // ---- scene data ----
    std::vector<std::shared_ptr<DetailItemsByListName>> _detailItemsByListNames;
    platform::Ref<platform::ScrollRect> _scrollRect;
    platform::Ref<DynamicScrollContent> _dynamicScrollContent;
    std::shared_ptr<GameNameParameter> _gameNameParameter;  // the lobby's game table
    StringEvent _OnSelfNickName, _OnSelfCountryCode, _OnSelfAvatar, _OnSelfRank, _OnSelfValue;
    BoolEvent _OnNotHaveItems;

    void SetDetailItem();
    // Row `index`; the first row for an index outside the list, an empty row for an empty list.
    RankDetailItem GetRankDetail(int32_t index) const;
    const RankListDetail& ListDetail() const { return _rankListDetail; }
    // The game's name in the player's language; "" for a game the table does not hold.
    std::string GameNameOf(const std::string& gameId) const;

  private:
    RankListDetail _rankListDetail;
};

class RankDetailItemManager : public platform::Component {
  public:
    // ---- scene data ----
    bool _isSelf = false;  // the row shows the player's own name and level
    platform::Ref<platform::Text> _rankText, _nickNameText, _gameNameText, _levelText, _createTimeText;
    Event<> _OnInit, _isMe;
    TitleItemDataEvent _OnTitleItemData;
    DoubleEvent _OnGold, _OnJP;
    StringEvent _OnGetGameId, _gettingRoomId, _OnCountryCode, _OnAvatar;
    IntEvent _gettingRoom;

    void Controller(RankDetailUIController* controller) { _rankDetailUiController = controller; }
    // The recycling list's index event of the row.
    void GetDetail(int32_t index);
    void SetRankDetailItem(const RankDetailItem& item);
    // A row's time: Unix seconds in local time, "yyyy/MM/dd HH:mm".
    static std::string CreateTimeText(int64_t seconds);

  private:
    platform::Ref<RankDetailUIController> _rankDetailUiController;
};

struct RankUpdateInfoByRankName {
    std::string RankName;
    std::string MultiLanguageKey;
};

class RankDetail : public platform::Component {
  public:
    // ---- scene data ----
    platform::Ref<RpcRequester> _rpcRequester;
    RankItem _rankItem;
    std::vector<RankUpdateInfoByRankName> _rankUpdateInfos;
    bool _showJsonErrorLog = false;
    BoolEvent _HaveDataEvent;              // true when the list has no rows
    StringEvent _rankDataUpdateInfoEvent;  // the text key of the list's update note

    void SetRankItem(const RankItem& rankItem) { _rankItem = rankItem; }
    // Sends the list's request; an event rank has no path, so it sends nothing.
    void GetRankDetail();
    const std::string& RankItemName() const { return _rankItem.Name; }
    const std::vector<RankDetailItem>& RankDetailItems() const { return _rankDetailItems; }
    const RankDetailItem& MyRankDetail() const { return _myRankDetail; }
    // The answer's rows and own row, then the events.
    void ReadAnswer(const platform::Json& answer);
    // The query an event rank would send.
    platform::Json EventRankQuery() const;

  private:
    RankDetailItem _myRankDetail;
    std::vector<RankDetailItem> _rankDetailItems;
};
