/*
 * Requests the rank lists and one list's rows, and keeps the last good answer of each. A list
 * answer has to come first, because a detail request takes its name from the stored items by
 * index. Each answer is parsed into a local value, moved into the member once complete, and only
 * then announced by its event, so listeners find the new data in place.
 * LobbyLeaderboardDownloadCtrl starts the chain by finding the proxy and asking for the lists.
 */
#include "social/rankings/RankProxy.h"

#include <cmath>
#include <random>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/JsonValueCheck.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "social/rankings/RankingsJson.h"

using platform::Json;

void RankProxy::GetRankList() {
    platform::Ref<RankProxy> self(this);
    GetRequest(kGetListPath, "GET", nullptr, nullptr, [self](const Json& answer) {
        if (self && self->ReadRankList(answer)) self->_OnRankListEvent.Invoke();
    });
}

// Until a list answer has been read _rankItems is empty, so every index is outside it and no
// request is sent.
void RankProxy::GetRankListDetail(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _rankItems.size()) return;
    platform::Ref<RankProxy> self(this);
    GetRequest(kGetDetailPath, "GET", nullptr, Json{{"name", _rankItems[static_cast<size_t>(index)].Name}},
               [self](const Json& answer) {
                   if (self && self->ReadRankDetail(answer)) self->_OnRankDetailEvent.Invoke();
               });
}

// Entries that are not objects are left out and do not count: an object, a number and an object
// give two items, at indexes 0 and 1. An empty "data" list is a good answer that empties the items
// and returns true.
bool RankProxy::ReadRankList(const Json& answer) {
    const Json* data = RankingsMember(answer, "data");
    if (!data || !data->is_array()) return false;
    std::vector<RankItem> items;
    for (const Json& entry : *data) {
        if (!entry.is_object()) continue;
        RankItem item;
        item.Name = JsonValueCheck::GetString(entry, "name");
        item.ShowName = JsonValueCheck::GetString(entry, "showName");
        items.push_back(std::move(item));
    }
    _rankItems = std::move(items);
    return true;
}

std::string RankProxy::NumberText(const Json& answer, const char* key, bool whole) {
    // a number the answer leaves out, or that does not read, shows as nothing
    const std::optional<double> value = AnswerValue::Read<double>(answer, key);
    if (!value) return {};
    // A value that Whole cannot convert shows as "0", while a missing one has already returned "".
    if (whole) return std::to_string(AnswerValue::Whole(*value).value_or(0));
    // The invariant culture keeps the decimal mark a point whatever the device's language: 1234.5
    // gives "1234.5".
    return platform::Format(platform::CultureInfo::InvariantCulture(), "{0}", *value);
}

std::optional<RankDetailItem> RankProxy::ReadRankDetailItem(const Json& row) {
    RankDetailItem item;
    // Set before reading, because the item's own default of 0 would pass for a real room.
    item.Room = kRankNoRoom;
    // A row is read whole or not at all: a number it names must read (one it leaves out keeps the
    // row's own: no room, 0 for the others).
    if (!AnswerValue::ReadOr(row, "rank", item.Rank, item.Rank) ||
        !AnswerValue::ReadOr(row, "titleRank", item.TitleRank, item.TitleRank) ||
        !AnswerValue::ReadOr(row, "gold", item.Gold, item.Gold) ||
        !AnswerValue::ReadOr(row, "room", item.Room, item.Room) ||
        !AnswerValue::ReadOr(row, "winScore", item.JPWin, item.JPWin) ||
        !AnswerValue::ReadOr(row, "time", item.CreateTime, item.CreateTime))
        return std::nullopt;
    item.CountryCode = JsonValueCheck::GetString(row, "countryCode");
    item.Avatar = JsonValueCheck::GetString(row, "avatar");
    item.NickName = JsonValueCheck::GetString(row, "nickname");
    item.TitleType = JsonValueCheck::GetString(row, "titleType");
    item.TitleName = JsonValueCheck::GetString(row, "titleName");
    item.TitleExplanation = JsonValueCheck::GetString(row, "titleExplanation");
    item.GameId = JsonValueCheck::GetString(row, "gameId");
    return item;
}

// A row that does not read is dropped alone and the others keep their order. The list's name comes
// from the answer, not from the request, and RankDetailUIController picks the row templates by it.
bool RankProxy::ReadRankDetail(const Json& answer) {
    const Json* data = RankingsMember(answer, "data");
    if (!data || !data->is_array()) return false;
    RankListDetail detail;
    detail.Name = JsonValueCheck::GetString(answer, "name");
    detail.SelfRank = NumberText(answer, "selfRank", true);
    detail.SelfValue = NumberText(answer, "selfValue", false);
    for (const Json& row : *data)
        if (row.is_object())
            if (std::optional<RankDetailItem> item = ReadRankDetailItem(row))
                detail.RankDetailItems.push_back(std::move(*item));
    // Replaced in one step, so the name, the own values and the rows always come from the same
    // answer.
    _rankListDetail = std::move(detail);
    return true;
}

#ifdef GLIX_TESTER_TOOLS
// The generator is static, seeded once and shared by later calls. The own rank falls in 1 to 100,
// so it can lie beyond the 50 rows.
RankListDetail RankProxy::RankDetailTestResult(const std::string& typeName) {
    static std::mt19937 random{std::random_device{}()};
    RankListDetail detail;
    detail.Name = typeName;
    detail.SelfRank = std::to_string(std::uniform_int_distribution<int>(1, 100)(random));
    detail.SelfValue = "888588";
    for (int32_t i = 0; i < 50; ++i) {
        RankDetailItem row;
        row.Rank = i + 1;
        row.CountryCode = "tw";
        row.NickName = typeName + std::to_string(i);
        const bool titled = typeName == "richMan_new" || typeName == "jp";
        if (titled) {
            row.TitleRank = i;
            row.TitleType = typeName + "1";
            row.TitleName = typeName + "2";
            row.TitleExplanation = typeName + "3";
        }
        // Amounts rise with the place: row 0 has rank 1 and 10 gold, row 49 has rank 50 and 500.
        if (typeName == "richMan_new" || typeName == "richManByCountry") row.Gold = 10.0 * i + 10;
        if (typeName == "jp") {
            row.GameId = "1001";
            row.Room = 1;
            row.Gold = row.GoldWin = -1;
            row.JPWin = 10.0 * i + 10;
            // The times are 0 to 49 seconds, all within the first minute of Unix time.
            row.CreateTime = i;
        }
        detail.RankDetailItems.push_back(std::move(row));
    }
    return detail;
}
#endif

void LobbyLeaderboardDownloadCtrl::Initialize() {
    // The search covers the children of _object and runs only while no proxy is held; the first
    // one found is kept for later calls. With no proxy nothing is requested.
    if (!_systamProxy && _object) {
        auto found = _object->GetComponentsInChildren<RankProxy>(true);
        if (!found.empty()) _systamProxy = platform::Ref<RankProxy>(found.front());
    }
    if (_systamProxy) _systamProxy->GetRankList();
}
