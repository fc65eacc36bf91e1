/*
 * Fetches the big-prize lists, fills a fixed set of rows from one of them, and moves the rows down
 * by one when the player's own prize joins the top. RankBoardRequest asks the server and hands the
 * answer to RankBoardManager, which clears its lists, refills them and redraws. The slide is a
 * separate path that works from what the rows display, not from the lists: SetNewRecordData fills
 * the new row and UpDateRank copies the visible ones, and both must be done before SetNewRankBoard
 * writes them back one place lower. These three steps act only while RankUpdate() holds.
 */
#include "events/rewards/minigames/RankBoard.h"

#include "events/rewards/minigames/LuckyWheelManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/core/UTC.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "scenes/PanelWidgets.h"
#include "services/pictures/PhotoSticker.h"

using platform::Json;
namespace S = SafeJsonRead;

// ---- one row ----

std::string RankItemManager::TimeText(int64_t timestamp) {
    return UTC::GetDate(timestamp, "{0:yyyy/MM/dd HH:mm}");
}

std::string RankItemManager::Name() const {
    return _name ? _name->text() : std::string();
}
std::string RankItemManager::Time() const {
    return _time ? _time->text() : std::string();
}
std::string RankItemManager::Award() const {
    return _award ? _award->text() : std::string();
}

void RankItemManager::SetRankInfo(const std::string& picurl, const std::string& name, const std::string& award,
                                  int64_t timestamp) {
    // The url and the raw time are kept because a row is later copied into another from these
    // fields; name and award are read back from the labels.
    _picUrl = picurl;
    _timestamp = timestamp;
    if (_avatarPS) _avatarPS->PhotoStickerUrl("");  // the default picture until the player's loads
    if (_name) _name->setText(name);
    if (_award) _award->setText(scenes::panel_widgets::GroupedIfWhole(award));  // an amount reads grouped
    if (_time) _time->setText(TimeText(timestamp));
    if (!picurl.empty() && _avatarPS) _avatarPS->PhotoStickerUrl(picurl);
}

// ---- the board ----

void RankBoardManager::Show(const platform::Ref<RankItemManager>& row, bool on) {
    if (row) row->sceneObject()->SetActive(on);
}

// Appends to the chosen list without clearing it, so a reload must call ResetRankData first or the
// records would double. An item in which no player is found still makes a row, with the default
// name and avatar.
void RankBoardManager::SetPlayerRankData(const Json& dataList, bool isPremium) {
    if (!dataList.is_array()) return;
    auto& list = isPremium ? _premiumPlayerRankList : _normalPlayerRankList;
    for (const auto& item : dataList) {
        RandPlayerData row;
        if (!AnswerValue::ReadOr(item, "time", int64_t(0), row.time)) continue;  // a time that fits no clock
        row.award = S::Text(item, "award");
        if (const Json* player = S::Object(item, "player")) {
            row.name = S::Text(*player, "name");
            row.avatar = S::Text(*player, "avatar");
        }
        list.push_back(std::move(row));
    }
}

void RankBoardManager::ResetRankData() {
    _normalPlayerRankList.clear();
    _premiumPlayerRankList.clear();
}

void RankBoardManager::AddNewRewardData(const RandPlayerData& newData, bool isPremium) {
    auto& list = isPremium ? _premiumPlayerRankList : _normalPlayerRankList;
    // The newest record goes in front. The list may grow past kRows, since ShowCurRank draws only
    // its first kRows entries.
    list.insert(list.begin(), newData);
}

void RankBoardManager::ShowCurRank(bool isPrenium) {
    _StatusPremium = isPrenium;
    const auto& list = isPrenium ? _premiumPlayerRankList : _normalPlayerRankList;
    // With 3 records, rows 0 to 2 are filled and rows 3 and 4 hidden. An empty list hides all five
    // and leaves the no-record text as it was; SetNoRankBoard is what can turn that on.
    const size_t shown = std::min<size_t>(list.size(), kRows);
    for (size_t i = 0; i < shown && i < _normalItems.size(); ++i) {
        Show(_normalItems[i], true);
        if (_normalItems[i]) _normalItems[i]->SetRankInfo(list[i].avatar, list[i].name, list[i].award, list[i].time);
        if (_noRankinBoardText) _noRankinBoardText->SetActive(false);
    }
    for (size_t i = shown; i < static_cast<size_t>(kRows) && i < _normalItems.size(); ++i) Show(_normalItems[i], false);
    RankStatusControl();
}

void RankBoardManager::RankStatusControl() {
    (_StatusPremium ? _OnStatusPremium : _OnStatusNormal).Invoke();
}

void RankBoardManager::SetNewRecordData(const std::string& awardContent, int64_t timeStamp) {
    if (!RankUpdate() || !_newItem) return;
    const PlayerProxy* player = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
    MyPicUrl(player ? player->Pic() : std::string());
    _newItem->SetRankInfo(_myPicUrl, player ? player->Name() : std::string(), awardContent, timeStamp);
}

void RankBoardManager::UpDateRank() {
    if (!RankUpdate()) return;
    // Recounted from zero on each run, because SetNewRankBoard takes this count as the index of
    // the first hidden row. That holds only while the visible rows lie together from row 0, as
    // ShowCurRank leaves them.
    _count = 0;
    for (size_t i = 0; i < _normalItems.size(); ++i) {
        const bool visible = _normalItems[i] && _normalItems[i]->sceneObject()->activeSelf();
        if (visible) ++_count;
        if (i >= _upDateItems.size() || !_upDateItems[i]) continue;
        Show(_upDateItems[i], visible);
        if (visible)
            _upDateItems[i]->SetRankInfo(_normalItems[i]->_picUrl, _normalItems[i]->Name(), _normalItems[i]->Award(),
                                         _normalItems[i]->_timestamp);
    }
    if (_noRankinBoardText) _noRankinBoardText->SetActive(false);
}

// Each row below the first takes its upper neighbour from the copies; reading `_normalItems`
// instead would spread the new record downwards. With 3 rows visible `_count` is 3: row 3 appears,
// row 0 takes the new record and rows 1 to 3 take copies 0 to 2. With all 5 visible no row is
// added and the fifth record drops out.
void RankBoardManager::SetNewRankBoard() {
    if (!RankUpdate() || !_newItem) return;
    if (_count < static_cast<int32_t>(_normalItems.size())) Show(_normalItems[_count], true);
    for (size_t i = 0; i < _normalItems.size(); ++i) {
        if (!_normalItems[i] || !_normalItems[i]->sceneObject()->activeSelf()) continue;
        if (i == 0) {
            _normalItems[0]->SetRankInfo(_newItem->_picUrl, _newItem->Name(), _newItem->Award(), _newItem->_timestamp);
        } else if (i - 1 < _upDateItems.size() && _upDateItems[i - 1]) {
            const auto& before = _upDateItems[i - 1];
            _normalItems[i]->SetRankInfo(before->_picUrl, before->Name(), before->Award(), before->_timestamp);
        }
    }
}

bool RankBoardManager::RankUpdate() const {
    return _animator && _animator->GetInteger("RankUpdate") == 1;
}

void RankBoardManager::SetNormalRank(int32_t index, const std::string& picUrl, const std::string& playerName,
                                     const std::string& award, int64_t timeStamp) {
    if (index < 0 || index >= static_cast<int32_t>(_normalItems.size()) || !_normalItems[index]) return;
    Show(_normalItems[index], true);
    _normalItems[index]->SetRankInfo(picUrl, playerName, award, timeStamp);
    if (_noRankinBoardText) _noRankinBoardText->SetActive(false);
}

void RankBoardManager::SetNoRankBoard(bool hasRand) {
    if (_noRankinBoardText) _noRankinBoardText->SetActive(!hasRand);
}

void RankBoardManager::DisableNormalRank() {
    for (size_t i = 0; i < static_cast<size_t>(kRows) && i < _normalItems.size(); ++i) Show(_normalItems[i], false);
}

// ---- the request ----

void RankBoardRequest::SetRankBoard(int32_t diamondLevel, bool isSN) {
    // The old rows go first, so another tier's prizes are not left on view while the request runs
    // or after it fails.
    if (_rankBoardManager) _rankBoardManager->DisableNormalRank();
    _OnSendBefore.Invoke();
    if (!_requester) return;
    platform::Ref<RankBoardRequest> self = this;
    _requester->Request(
        kBoardPath, "GET", Json(), Json{{"type", diamondLevel}, {"class1", isSN ? "entity" : "virtual"}},
        [self](const Json& answer) {
            if (self) self->SetBoard(answer);
        },
        [](const ErrorInfo&) {});  // the rows stay hidden
}

// The `type` sent is the tier's bet, not its index. Without a wheel or a current tier it asks for
// type 0 of class "virtual".
void RankBoardRequest::SetCurRankBoard() {
    const LuckyWheelManager* wheel = LuckyWheelManager::IsExist() ? LuckyWheelManager::Instance() : nullptr;
    const LuckyWheelPrizeDataList* tier = wheel ? wheel->GetCurPrizeList() : nullptr;
    SetRankBoard(tier ? tier->bet : 0, tier && tier->isSN);
}

void RankBoardRequest::SetBoard(const Json& answer) {
    if (!_rankBoardManager) return;
    _rankBoardManager->ResetRankData();
    if (const Json* normal = S::List(answer, "data")) _rankBoardManager->SetPlayerRankData(*normal, false);
    if (const Json* premium = S::List(answer, "premiumData")) _rankBoardManager->SetPlayerRankData(*premium, true);
    // Presence of the key decides, so an empty premium list still reports true.
    _OnPremiumPageEvent.Invoke(answer.is_object() && answer.contains("premiumData"));
    _rankBoardManager->ShowCurRank(false);
    _OnSendAfter.Invoke();
}
