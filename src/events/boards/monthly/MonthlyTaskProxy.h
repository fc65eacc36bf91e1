// MonthlyTaskProxy: the monthly collection's model and its only server client (a per-path request table of
// "/api/collection/info", "collectTask", "changeReward" and "changeTask"). The player works on one task at
// a time; a finished task is collected for points, the points buy the rewards of the list, and the task
// can be swapped for diamonds once its cool-down has passed. Every good answer replaces the event record;
// an answer without a task, or an event whose time is up, closes the feature's window (with the
// "eventEnd" prompt unless it is the first answer after the scene start).
//
// Task numbers come as decimal texts; one that is empty or not a decimal integer reads as 0 (logged).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "net/http/CallAPISingletion.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "social/rewards/CollectRewardData.h"

namespace platform {
class SceneObject;
}

struct MonthlTaskTask {
    std::string ID;
    std::string QuestId;
    std::string Name;
    std::string Title;
    std::string Status;  // "1": finished
    std::string Threshold;
    std::string Value;
    std::string CollectionCount;
    std::string ChangeCondition;  // diamonds a swap costs
    int32_t ChangeCD = 0;         // below 1: a swap is allowed now
    std::string Redirect;         // with the placeholders "[gameId]" and "[room]"
    std::string GameID;
    std::optional<std::vector<int32_t>> Room;
};

struct MonthlTaskRewardList {
    std::string ID;
    int32_t CollectTimes = 0;
    int32_t Count = 0;
    int32_t Limit = 0;
    int64_t CollectionCount = 0;  // points needed
    CollectRewardDataRef RewardData;
};

struct MonthlyTaskInfo {
    std::optional<std::string> ID, Title, Bundle, Description;
    int64_t CollectionCount = 0;  // the player's points
    std::optional<std::string> MedalId;
    bool Status = false;  // every reward taken
    int64_t EndDate = 0;  // seconds since 1970-01-01 UTC
    double CountDown = 0;
    std::optional<std::string> BannerDetail;
    std::optional<MonthlTaskTask> Task;
    std::optional<std::vector<MonthlTaskRewardList>> RewardList;

    const std::string& TitleText() const;
};

// Record shapes that no answer fills.
struct MonthlTaskTreasure {
    std::string TypeID;
    int32_t Level = 0;
};
struct MonthlTaskTexture {
    std::string TextureId;
    int32_t TextureAmount = 0;
    int32_t Status = 0;
};
struct MonthlTaskPresent {
    std::string PresentID;
    int32_t PresentAmount = 0;
};
struct MonthlTaskReward {
    double Gold = 0, Diamond = 0, EPoint = 0, Gem = 0;
    int32_t Premium = 0;
    std::vector<MonthlTaskTreasure> Treasure;
    std::vector<MonthlTaskTexture> Texture;
    std::vector<MonthlTaskPresent> Present;
};
struct MonthlyTaskChangeReward {
    MonthlTaskReward Reward;
    std::string MedalId;
    platform::Json PlayerInfo;
    int64_t CollectionCount = 0;
    MonthlTaskTask Task;
    std::vector<MonthlTaskRewardList> RewardList;
};

class MonthlyTaskProxy : public CallAPISingletion<MonthlyTaskProxy> {
  public:
    static constexpr const char* kInfoPath = "/api/collection/info";
    static constexpr const char* kCollectTaskPath = "/api/collection/collectTask";
    static constexpr const char* kChangeRewardPath = "/api/collection/changeReward";
    static constexpr const char* kChangeTaskPath = "/api/collection/changeTask";
    // An end of the event waits this long at most for an exchange's reward display to close (logged).
    static constexpr float kChestWaitSeconds = 60.0f;

    class MonthlyTaskInfoEvent : public Event<MonthlyTaskInfo> {};

    // ---- scene data ----
    bool _StartCallApi = false;
    platform::Ref<platform::SceneObject> _LoadingPanel;
    Event<> _OnOpen;
    StringEvent _OnInfoTitle;
    Event<> _OnClose;
    StringEvent _LobbyBannerDemoStr;
    DoubleEvent _CollectionCountRefresh;
    BoolEvent _CollectTaskFinEvent;
    BoolEvent _OnEventEnd;
    Event<> _OnEventSprite;
    IntEvent _OnCountDown;
    // tester builds only: canned answers instead of requests
    bool isTestResult = false;
    std::string testUrl, testCollectUrl, testCollecRewardtUrl, testChangeUrl;
    MonthlyTaskChangeReward MonthlyTaskChangeRewardData;

    // ---- state ----
    const MonthlyTaskInfo& MonthlyTaskInfoData() const { return _monthlyTaskInfo; }
    const MonthlTaskTask& MonthlyTaskTaskData() const { return _monthlyTaskTask; }
    const std::optional<std::vector<MonthlTaskRewardList>>& MonthlyTaskRewardListData() const {
        return _monthlyTaskRewardList;
    }
    int64_t GetCollectionCount() const { return _getCollectionCount; }
    void GetCollectionCount(int64_t value) {
        _getCollectionCount = value;
        _CollectionCountRefresh.Invoke(static_cast<double>(value));
    }
    const std::string& ClickRewardId() const { return clickRewardId; }
    const std::string& CurrentDate() const { return _CurrentDate; }
    bool EventOpenning() const { return _isEventOpen; }
    bool IsGetChest() const { return _isGetChesting; }
    void IsGetChest(bool value) { _isGetChesting = value; }
    bool ForceRun() const { return _isForceRun; }
    void ForceRun(bool value) { _isForceRun = value; }

    // ---- requests ----
    void CallInfo();
    void CallCollectTask(const std::string& taskId);
    void CallChangeReward(const std::string& rewardId);
    void CallChangeTask(const std::string& taskId);
    void OpenPanel() { _OnOpen.Invoke(); }
    void CollectTask() { CallCollectTask(_monthlyTaskTask.ID); }
    void ChangeTask();

    // ---- answers ----
    void CollectionInfo(const platform::Json& result);
    void GetTask(const platform::Json& result);
    void CheckEventTimeOut();
    void EventTimeOut() { _OnEventEnd.Invoke(_isEventOpen); }
    void SetCountDown(int32_t second);
    void ShowErrorMsg();
    void SetEventSprite() { _OnEventSprite.Invoke(); }
    void MonthlyIconTip(bool check) { _CollectTaskFinEvent.Invoke(check); }
    void CountDownTest() { SetCountDown(86405); }

    // A task's decimal number; 0 (logged) for one that is empty or not a decimal integer.
    static int64_t TaskNumber(const std::string& text);

  protected:
    void Start() override;

  private:
    void Send(const char* path, const char* verb, platform::Json body, const std::string& test,
              std::function<void(const platform::Json&)> handle);
    void ShowLoading(bool show);
    platform::Routine EndRoutine();

    MonthlyTaskInfo _monthlyTaskInfo;
    MonthlTaskTask _monthlyTaskTask;
    std::optional<std::vector<MonthlTaskRewardList>> _monthlyTaskRewardList;
    int64_t _getCollectionCount = 0;
    std::string clickRewardId;
    std::string _CurrentDate;
    bool _isEventOpen = false;
    bool _isGetChesting = false;
    bool _isForceRun = false;
    bool _isStart = false;
    bool _isNullData = false;
    platform::Coroutine _endRoutine;
};
