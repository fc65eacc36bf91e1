// QuestSystemProxy: the older quest list of the lobby. It fetches the quest ("quests.getList") and
// collects a task ("quests.collectReward") on one requester each, keeps the quest as a QuestMainData and
// hands every answer to the scene through typed events; task names come from QuestDataParamater.
// A collect runs once at a time: `isCollecting` and the input mask are set while it runs and cleared by
// its answer or its error.
#pragma once

#include <optional>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;
namespace platform {
class SceneObject;
}

// ---- the quest ----
struct QuestBaseData {
    std::string name;
    int32_t strTime = 0, endTime = 0;
    int32_t bonusTime = 0;
    int32_t bonus = 0;
    int32_t refreshTime = 0;
    std::string questId, identifyKey, roundId;
};

struct QuestTaskData {
    std::string taskId, name;
    int32_t status = 0;
    int64_t value = 0, threshold = 0;
    double reward = 0;  // chips
};

struct QuestHideTaskData {
    std::string taskId, name;
    int32_t status = 0;
    int64_t value = 0, threshold = 0;
    bool isLock = false;
};

struct QuestRewardInfoData {
    int32_t needKey = 0, curKey = 0, status = 0;
    int32_t type = 0;  // 0 copper, 1 silver, 2 gold
};

struct QuestMainData {
    QuestBaseData QuestBaseData_;
    std::vector<QuestTaskData> QuestTaskList;
    QuestHideTaskData QuestHideTaskData_;
    QuestRewardInfoData QuestRewardInfoData_;
};
using QuestMainDataRef = std::shared_ptr<QuestMainData>;

struct QuestCollectRewardData {
    bool isbox = false;
    double chip = 0;
    double bonus = 0;      // multiplier
    double bonusChip = 0;  // chips paid after the multiplier
    int32_t key = 0, ticket = 0;
    int32_t curKey = 0;  // keys held before this collect
    int32_t type = 0;
    int32_t questOver = 0;
    bool collect = false;
};

struct QuestItemData {
    bool quest = false;
    int32_t type = 0;
    int32_t refreshTime = 0;
    int32_t status = 0;
    bool collect = false;
    int32_t needKey = 0;
};

// ---- the task-name table ----
struct ParaTaskData {
    std::string taskId, taskName;
};
struct ParaRoundData {
    std::string round;
    std::vector<ParaTaskData> taskData;
};
struct ParaQuestData {
    std::string questId;
    std::vector<ParaRoundData> roundData;
};
struct ParaMainData {
    std::vector<ParaQuestData> questData;
};

class QuestDataParamater {
  public:
    ParaMainData _QuestMainData;
    const ParaMainData& QuestMainData() const { return _QuestMainData; }
    // {"questData": [{"questId", "roundData": [{"round", "taskData": [{"taskId", "taskName"}]}]}]}
    static QuestDataParamater FromJson(const platform::Json& json);
    // The translated text of the task's name key; the task id when the table has no row for it.
    std::string getTaskName(const std::string& quest, const std::string& round, const std::string& task) const;
};

// ---- events ----
class QuestMainDataEvent : public Event<QuestMainDataRef> {};
class QuestTaskListEvent : public Event<QuestTaskData> {};
class QuestHideTaskDataEvent : public Event<QuestHideTaskData> {};
class QuestRewardInfoDataEvent : public Event<QuestRewardInfoData> {};
class QuestCollectRewardDataEvent : public Event<QuestCollectRewardData> {};
class QuestItemDataEvent : public Event<QuestItemData> {};
class QuestBoxWinEvent : public Event<double, int32_t> {};

class QuestSystemProxy : public MonoSingleton<QuestSystemProxy> {
  public:
    static constexpr const char* kGetListPath = "quests.getList";
    static constexpr const char* kCollectRewardPath = "quests.collectReward";

    std::shared_ptr<const QuestDataParamater> _paramater;
    platform::Ref<platform::SceneObject> _Mask;
#ifdef GLIX_TESTER_TOOLS
    bool _TestMode = false;  // tester input: a collect answers itself
#endif
    QuestMainDataEvent _OnQuestDataEvent;
    QuestCollectRewardDataEvent _OnQuestCollectRewardDataEvent;
    platform::Ref<RpcRequester> _QuestSystemRPC, _QuestCollectRPC;
    QuestMainDataRef _QuestMainData = std::make_shared<QuestMainData>();
    bool isCollecting = false;

    const QuestDataParamater* QuestDataParamater_() const {
        return _paramater.get();
    }
    const QuestMainDataRef& QuestMainData_() const {
        return _QuestMainData;
    }
    void QuestMainData_(QuestMainDataRef v) {
        _QuestMainData = std::move(v);
    }
    const std::string& GetRoundID() const {
        return _QuestMainData->QuestBaseData_.roundId;
    }

    void ShowQuestMainUI() {
        SendGetQuestDataRPC();
    }
    void SendGetQuestDataRPC();
    void CollectReward(const std::string& taskId);
    void SendCollectRewardRPC(const std::string& taskId);

    // ---- answers ----
    void OnListAnswer(const platform::Json& answer);
    // Nothing when an amount of the answer is present but no number or beyond its field.
    std::optional<QuestCollectRewardData> ReadCollect(const platform::Json& answer) const;

  protected:
    void Awake() override {
        MonoSingleton::Awake();
    }

  private:
    void EndCollect();
};
