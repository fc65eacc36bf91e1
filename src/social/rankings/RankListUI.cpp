/*
 * Copies rank data out of RankProxy and hands it to the scene as pages, rows and events.
 * SetPageTitle and SetDetailItem read whatever the proxy holds when they are called, so they
 * belong after its list and detail answers. SetDetailItem keeps a copy of the list and sets up the
 * scroll content, and each row then comes back through GetDetail to fetch its item from that copy
 * by index. RankDetail stands apart: it sends its own request, parses the answer into its own rows
 * and shares no state with the proxy.
 */
#include "social/rankings/RankListUI.h"

#include "content/MultilanguageManager.h"
#include "foundation/assets/GameNameParameter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/DynamicPageController.h"
#include "foundation/widgets/DynamicScrollContent.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Text.h"
#include "social/rankings/RankingsJson.h"

using platform::Json;

// ---- tabs ----

void RankListUIController::SetPageTitle() {
    if (!RankProxy::IsExist()) return;
    // The copy keeps the proxy's order, so a page's index is also the index
    // RankProxy::GetRankListDetail expects, until a new list answer replaces the proxy's items.
    _rankItems = RankProxy::Instance()->GetRankItems();
    std::vector<std::string> titles;
    for (const RankItem& item : _rankItems) titles.push_back(item.ShowName);
    if (_dynamicPageController) _dynamicPageController->CreatePages(static_cast<int32_t>(titles.size()), titles);
    _OnSettedPageTitle.Invoke();
}

// ---- one list ----

void RankDetailUIController::SetDetailItem() {
    if (!RankProxy::IsExist()) return;
    // Rows are filled later from this copy through GetRankDetail, so a newer answer in the proxy
    // does not mix into the list until SetDetailItem runs again.
    _rankListDetail = RankProxy::Instance()->GetRankListDetails();
    PlayerProxy* player = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
    // Without a player these three events still go out, with empty text, so the own row does not
    // keep the values of an earlier call.
    _OnSelfNickName.Invoke(player ? player->Name() : std::string());
    _OnSelfCountryCode.Invoke(player ? player->Locate() : std::string());
    _OnSelfAvatar.Invoke(player ? player->Pic() : std::string());
    _OnSelfRank.Invoke(_rankListDetail.SelfRank);
    _OnSelfValue.Invoke(_rankListDetail.SelfValue);
    if (_rankListDetail.RankDetailItems.empty()) _OnNotHaveItems.Invoke(true);

    std::shared_ptr<DetailItemsByListName> templates;
    // Null entries are skipped and the first entry with the list's name wins; a second one of the
    // same name is not reached.
    for (const auto& entry : _detailItemsByListNames)
        if (entry && entry->ListName == _rankListDetail.Name) {
            templates = entry;
            break;
        }
    if (!templates) {
        // Every list name is expected to have its templates: without them no row can show.
        Debug::LogErrorFormat("[RankDetailUIController] no row templates for the list {0}", _rankListDetail.Name);
        // The previous list's rows are taken down here, because _rankListDetail already holds the
        // new list and the old templates do not belong to it.
        if (_dynamicScrollContent) {
            _dynamicScrollContent->setElementCount(0);
            _dynamicScrollContent->ReloadItmes();
        }
        return;
    }
    // Each template row learns its controller before the scroll content gets the templates. Empty
    // slots and elements without a RankDetailItemManager are passed over.
    for (const auto* rows : {&templates->ConstRankDetailItems, &templates->NormalRankDetailItems})
        for (const auto& element : *rows)
            if (element)
                if (auto* row = element->GetComponent<RankDetailItemManager>()) row->Controller(this);
    templates->_OnGetListName.Invoke(templates->ListName);
    if (_dynamicScrollContent) {
        // Templates and count go in before ReloadItmes, so the reload works with this list's
        // values and not the last one's.
        _dynamicScrollContent->SetGameObjects(templates->ConstRankDetailItems, templates->NormalRankDetailItems);
        _dynamicScrollContent->setElementCount(static_cast<int32_t>(_rankListDetail.RankDetailItems.size()));
        _dynamicScrollContent->ReloadItmes();
    }
}

// Returned by value, so the caller's item stays valid when a later SetDetailItem replaces the
// rows. With 3 rows, indexes -1 and 3 both give row 0.
RankDetailItem RankDetailUIController::GetRankDetail(int32_t index) const {
    const auto& rows = _rankListDetail.RankDetailItems;
    if (rows.empty()) return {};
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) return rows.front();
    return rows[static_cast<size_t>(index)];
}

// GameName is passed through GetMultiLanguageData on every call and nothing is cached here.
std::string RankDetailUIController::GameNameOf(const std::string& gameId) const {
    if (!_gameNameParameter || gameId.empty()) return {};
    for (const auto& game : _gameNameParameter->GameNameParameterInformation())
        if (game.GameId == gameId) return MultilanguageManager::GetMultiLanguageData(game.GameName);
    return {};
}

// ---- one row ----

void RankDetailItemManager::GetDetail(int32_t index) {
    // A clone of a template gets the controller of the template's list.
    if (!_rankDetailUiController) {
        // The controller found is kept, so the scene search is repeated only while none has been
        // found.
        auto controllers = platform::Object::FindObjectsOfType<RankDetailUIController>();
        if (!controllers.empty()) _rankDetailUiController = controllers.front();
    }
    if (_rankDetailUiController) SetRankDetailItem(_rankDetailUiController->GetRankDetail(index));
}

// For example, 0 seconds on a device at UTC+8 gives "1970/01/01 08:00"; a row that named no time
// holds 0 and shows this too.
std::string RankDetailItemManager::CreateTimeText(int64_t seconds) {
    return platform::Format("{0:yyyy/MM/dd HH:mm}", platform::DateTime::FromUnixTimeSeconds(seconds).ToLocalTime());
}

// _OnInit comes first because a row is reused for other items: the own-row, room, title and game
// events below are raised only when they apply, so whatever the last item switched on has to be
// reset before them.
void RankDetailItemManager::SetRankDetailItem(const RankDetailItem& item) {
    _OnInit.Invoke();
    if (_rankText) _rankText->setText(std::to_string(item.Rank));
    PlayerProxy* player = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
    // The player's own row is recognised by nickname, as RankDetailItem carries no player id.
    if (player && item.NickName == player->Name()) _isMe.Invoke();
    if (_nickNameText) _nickNameText->setText(_isSelf && player ? player->Name() : item.NickName);
    if (_gameNameText)
        _gameNameText->setText(_rankDetailUiController ? _rankDetailUiController->GameNameOf(item.GameId) : "");
    // Room 0 counts as a room; only a negative value such as kRankNoRoom raises neither event.
    if (item.Room >= 0) {
        _gettingRoomId.Invoke(std::to_string(item.Room));
        _gettingRoom.Invoke(item.Room);
    }
    if (_levelText) _levelText->setText(std::to_string(_isSelf && player ? player->Level() : item.Lv));
    if (!item.TitleType.empty()) {
        TitleItemData title;
        title.type = item.TitleType;
        title.rank = item.Rank;
        _OnTitleItemData.Invoke(title);
    }
    _OnGold.Invoke(item.Gold);
    _OnJP.Invoke(item.JPWin);
    if (_createTimeText) _createTimeText->setText(CreateTimeText(item.CreateTime));
    if (!item.GameId.empty()) _OnGetGameId.Invoke(item.GameId);
    _OnCountryCode.Invoke(item.CountryCode);
    _OnAvatar.Invoke(item.Avatar);
    // Activated last, when the texts are set and the events have run.
    sceneObject()->SetActive(true);
}

// ---- the self-contained fetcher ----

void RankDetail::GetRankDetail() {
    // A RankType other than 0 or 1 does nothing at all.
    if (_rankItem.RankType == 0) {
        if (!_rpcRequester) return;
        // The callback tests this reference before use, since the component may be gone when the
        // answer comes. A failed request changes no rows and raises no event.
        platform::Ref<RankDetail> self(this);
        _rpcRequester->Request(
            RankProxy::kGetDetailPath, "GET", nullptr, Json{{"name", _rankItem.Name}},
            [self](const Json& answer) {
                if (self) self->ReadAnswer(answer);
            },
            [](const ErrorInfo&) {});
    } else if (_rankItem.RankType == 1) {
        // The servers name no path for event ranks: the query is built, nothing is sent.
        Debug::LogErrorFormat("[RankDetail] event rank {0} has no path; query {1} not sent", _rankItem.Name,
                              EventRankQuery().dump());
    }
}

// For an event rank, Name carries the event's id.
Json RankDetail::EventRankQuery() const {
    return Json{{"eventId", _rankItem.Name}, {"gameId", _rankItem.GameID}, {"roomId", _rankItem.RoomID}};
}

// Every answer replaces the previous result and raises both events. One without a "data" list
// leaves the rows empty, where RankProxy::ReadRankDetail would keep its old list.
void RankDetail::ReadAnswer(const Json& answer) {
    _myRankDetail = RankDetailItem{};
    // The player is ranked when the answer names a rank and its value, both readable.
    const std::optional<int32_t> selfRank = AnswerValue::Read<int32_t>(answer, "selfRank");
    const std::optional<double> selfValue = AnswerValue::Read<double>(answer, "selfValue");
    // A rank of 5 with a value of 1200 gives Rank 5 and 1200 in all three amounts; a rank of 0, or
    // a rank without a value, counts as unranked.
    if (selfRank && *selfRank != 0 && selfValue) {
        _myRankDetail.Rank = *selfRank;
        _myRankDetail.Gold = _myRankDetail.GoldWin = _myRankDetail.JPWin = *selfValue;
    } else {
        // -1 marks an unranked player and differs from the 0 a fresh item starts with.
        _myRankDetail.Rank = -1;
    }
    _rankDetailItems.clear();
    if (const Json* data = RankingsMember(answer, "data"); data && data->is_array()) {
        for (const Json& row : *data) {
            if (!row.is_object()) continue;
            // A row is read whole or not at all: a number it names must read (one it leaves out keeps
            // the row's own: no room, 0 for the others).
            RankDetailItem item;
            // A fresh item has room 0, which SetRankDetailItem would show as a room, so the marker
            // is set before reading.
            item.Room = kRankNoRoom;
            if (!AnswerValue::ReadOr(row, "rank", item.Rank, item.Rank) ||
                !AnswerValue::ReadOr(row, "room", item.Room, item.Room) ||
                !AnswerValue::ReadOr(row, "lv", item.Lv, item.Lv) ||
                !AnswerValue::ReadOr(row, "gold", item.Gold, item.Gold) ||
                !AnswerValue::ReadOr(row, "goldWin", item.GoldWin, item.GoldWin) ||
                !AnswerValue::ReadOr(row, "jpWin", item.JPWin, item.JPWin) ||
                !AnswerValue::ReadOr(row, "createTime", item.CreateTime, item.CreateTime))
                continue;
            // The texts are not tested, so a missing one does not drop the row.
            item.NickName = JsonValueCheck::GetString(row, "nickname", _showJsonErrorLog);
            item.GameId = JsonValueCheck::GetString(row, "gameId", _showJsonErrorLog);
            _rankDetailItems.push_back(std::move(item));
        }
    }
    // Raised after the rows and the own row are stored, so listeners can already read both. No
    // rows sends true, 3 rows send false.
    _HaveDataEvent.Invoke(_rankDetailItems.empty());
    // The key stays empty when no entry names this list, and the event below is raised even then.
    std::string key;
    for (const auto& info : _rankUpdateInfos)
        if (info.RankName == _rankItem.Name) {
            key = info.MultiLanguageKey;
            break;
        }
    _rankDataUpdateInfoEvent.Invoke(key);
}
