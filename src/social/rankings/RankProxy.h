// The lobby's rank lists: RankProxy asks the server for the named rank lists (GET "/api/rank/getList")
// and for one list's rows with the player's own rank and value (GET "/api/rank/getDetail?name=").
// The lists stay until the next list answer, the list on show until the next detail answer; an answer
// without a "data" list changes nothing and raises nothing. LobbyLeaderboardDownloadCtrl opens the
// feature: its first opening fetches the lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/SystemDownloadCtrl.h"
#include "foundation/core/Events.h"
#include "net/http/CallAPISingletion.h"
#include "platform/data/Json.h"

// One rank list: its server name, its tab title and, for an event rank, the event's game and room.
struct RankItem {
    std::string Name;
    std::string ShowName;
    int32_t RankType = 0;  // 0 a named list, 1 an event rank
    std::string GameID;
    int32_t RoomID = 0;
};

// The room of a row that names none: the row shows no room.
inline constexpr int32_t kRankNoRoom = -1;

struct RankDetailItem {
    int32_t Rank = 0;
    std::string CountryCode;
    std::string Avatar;
    std::string NickName;
    int32_t TitleRank = 0;
    std::string TitleType;
    std::string TitleName;
    std::string TitleExplanation;
    std::string GameId;
    int32_t Room = 0;  // the room as bet tier; kRankNoRoom for a row that names none
    int32_t Lv = 0;
    double Gold = 0;
    double GoldWin = 0;
    double JPWin = 0;
    int64_t CreateTime = 0;  // Unix seconds
};

struct RankListDetail {
    std::string Name;
    std::string SelfRank;
    std::string SelfValue;
    std::vector<RankDetailItem> RankDetailItems;
};

class RankProxy : public CallAPISingletion<RankProxy> {
  public:
    static constexpr const char* kGetListPath = "/api/rank/getList";
    static constexpr const char* kGetDetailPath = "/api/rank/getDetail";

    // ---- events (raised after an answer that held its list) ----
    Event<> _OnRankListEvent;
    Event<> _OnRankDetailEvent;

    // ---- requests ----
    void GetRankList();
    // Asks for list `index`; nothing for an index outside the lists.
    void GetRankListDetail(int32_t index);

    // ---- the model ----
    const std::vector<RankItem>& GetRankItems() const { return _rankItems; }
    RankListDetail GetRankListDetails() const { return _rankListDetail; }

    // ---- answers ----
    // False (and nothing changed) without a "data" list.
    bool ReadRankList(const platform::Json& answer);
    bool ReadRankDetail(const platform::Json& answer);
    // One row of a list; none when a number it names does not read.
    static std::optional<RankDetailItem> ReadRankDetailItem(const platform::Json& row);
    // A number of the answer as the list shows it; "" when it is missing or does not read.
    static std::string NumberText(const platform::Json& answer, const char* key, bool whole);

#ifdef GLIX_TESTER_TOOLS
    bool _testResult = false;  // read by nothing
    // Sample data of 50 rows for list `typeName`.
    static RankListDetail RankDetailTestResult(const std::string& typeName);
#endif

  private:
    std::vector<RankItem> _rankItems;
    RankListDetail _rankListDetail;
};

class RankProxyEvent : public Event<RankListDetail> {};

class LobbyLeaderboardDownloadCtrl : public SystemDownloadCtrl {
  public:
    void Initialize() override;

  private:
    platform::Ref<RankProxy> _systamProxy;
};
