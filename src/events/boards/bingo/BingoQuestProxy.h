// BingoQuestProxy: the bingo quest's model and its only server client (a per-path request table). It
// keeps four records: the lobby summary, the card and tasks of the last detail request, the task lists
// returned after an ad, and everything the last collect returned; and the ids of complete tasks not yet
// collected, whose counts it hands to the lobby's bingo bridge.
//
// An answer that lacks an object read here ("bingoInfo", "bingoTaskList", "taskInfo", "getRollObject",
// "winCheck"), or whose numbers do not read, keeps the previous record of it; an absent list reads as
// empty, and a task of a list, a texture or an extra award whose numbers do not read is left out. A
// missing number reads as 0 (an extra award's line as -1: none).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/http/CallAPISingletion.h"
#include "platform/data/Json.h"

namespace bingo {

struct LobbyBingoInfo {
    int32_t Level = 0;
    std::string Line;
    platform::Json NextAward;  // null when none
    int32_t Remaining = 0;
    int32_t Expiration = 0;
    std::string Status;  // "close" when the bingo is over
};

struct RollObject {
    int32_t Key = 0;     // the cell's number
    int32_t Status = 0;  // 0: not drawn yet
    bool Ready = false;
};

struct WinCheck {
    int32_t Line = 0;
    std::vector<int32_t> Detail;  // one entry per card line, 1 when complete
};

struct ExtraAward {
    int32_t Line = -1;
    platform::Json Award;  // null when none
};

struct Info {
    std::string SessionId;
    int32_t Level = 0;  // 7: card layout 2, 5: layout 1, else 0
    std::vector<RollObject> RollObjects;
    int32_t FinishLineAmount = 0;
    int32_t FinishTaskAmount = 0;
    int32_t AmountOfAd = 0;
    int32_t AmountLimit = 0;
    int32_t Remaining = 0;
    std::vector<platform::Json> AwardLists;  // entry j: the reward of j+1 finished lines
    bingo::WinCheck WinCheck;
    std::vector<std::shared_ptr<ExtraAward>> ExtraAwardList;
};

struct BingoTask {
    int32_t Id = 0;
    int64_t Threshold = 0;
    int64_t Value = 0;
    int32_t BallCount = 0;
    bool IsComplete = false;
    bool IsCollect = false;
    std::string Title;
    std::string Chatroom;
    bool IsPremium = false;
};

struct BingoTaskList {
    std::vector<BingoTask> NormalTaskLists;
    BingoTask PremiumTaskList;
};

struct Award {
    std::string Title;
    platform::Json AwardList;  // null when not an object
};

struct AwardTexture {
    std::string Id;
    std::optional<std::string> CategoryId;
    std::optional<std::string> BundleKey;
    std::string Url;
    bool IsNew = false;
    int32_t Stars = 0;
    std::string Type;
};

struct UpgradeInfo {
    std::vector<Award> Awards;
    std::shared_ptr<bingo::ExtraAward> ExtraAward;
    std::vector<AwardTexture> AwardTextureList;
};

struct BingoCollectData {
    std::string BingoInfoStatus;
    Info BingoInfo;
    BingoTask TaskInfo;
    std::vector<RollObject> GetRollObjects;
    std::vector<int32_t> KeyList;
    std::vector<Award> Awards;
    bingo::BingoTaskList BingoTaskList;
    std::vector<AwardTexture> AwardTextureList;
    std::shared_ptr<bingo::ExtraAward> ExtraAward;
    std::shared_ptr<bingo::UpgradeInfo> UpgradeInfo;
    platform::Json PlayerInfo = platform::Json::object();  // the balances after the collect
};

struct Bingo {
    bingo::Info Info;
    bingo::BingoTaskList BingoTaskList;
};

// 7 gives 2, 5 gives 1, every other level 0.
int32_t CardLayoutIndex(int32_t level);

}  // namespace bingo

class BingoQuestProxy : public CallAPISingletion<BingoQuestProxy> {
  public:
    static constexpr const char* kLobbyPath = "/api/lobby/bingo";
    static constexpr const char* kInfoPath = "/api/bingo/info";
    static constexpr const char* kAdPath = "/api/bingo/ad";
    static constexpr const char* kResetPath = "/api/bingo/reset";
    static constexpr const char* kCollectPath = "/api/bingo/collect";

    bingo::LobbyBingoInfo _lobbyBingoInfo;
    bingo::Bingo _bingoDetail;
    bingo::BingoTaskList _adBackTaskData;
    bingo::BingoCollectData _bingoCollectData;
    bool AutoGetBingoInfo = true;
    std::string DebugNumber;
    bool DebugLine = false;

    bool IsFirstGetBingoInfo() const { return _IsFirstGetBingoInfo; }
    void IsFirstGetBingoInfo(bool value) { _IsFirstGetBingoInfo = value; }
    const std::vector<std::string>& UnCollectedNormalTaskId() const { return _UnCollectedNormalTaskId; }
    const std::vector<std::string>& UnCollectedPremiumTaskId() const { return _UnCollectedPremiumTaskId; }
    int32_t BingoLevel() const { return _lobbyBingoInfo.Level; }
    std::string Location() const;

    // ---- requests ----
    void GetLobbyBingo();
    void GetBingoDetail();
    void SendBingoAd(int32_t taskId);
    void BingoReset() { BingoReset("ad"); }
    void BingoReset(const std::string& type);
    void BingoCollect(int32_t id);

    // ---- answers ----
    void AnalyzeLobbyBingoApiData(const platform::Json& result);
    void AnalyzeBingoDetail(const platform::Json& result);
    void AnalyzeBingoAd(const platform::Json& result);
    void AnalyzeBingoCollect(const platform::Json& result);
    // Nothing for a card or a task whose numbers do not read (one present but no number, or beyond its
    // field), or a task without an id: the record is not taken.
    std::optional<bingo::Info> SetBingoInfo(const platform::Json& bingoInfo);
    std::optional<bingo::BingoTask> SetBingoTask(const platform::Json& taskData, bool needCheck);
    void TaskListClear();
    void ShowBingoQuestLobbyInfoByInitial();

  private:
    platform::Json ChatroomQuery() const;
    bool ReadTaskList(const platform::Json& answer, bingo::BingoTaskList& into);

    bool _IsFirstGetBingoInfo = false;
    std::vector<std::string> _UnCollectedNormalTaskId;
    std::vector<std::string> _UnCollectedPremiumTaskId;
};
