#include "events/boards/quest_list/QuestSystemProxy.h"

#include "content/I18n.h"
#include "foundation/core/Debug.h"
#include "foundation/core/SafeJsonRead.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/core/SceneObject.h"

using platform::Json;
namespace rd = SafeJsonRead;

namespace {

std::vector<const Json*> QuestSystemProxyObjects(const Json& o, const char* key) {
    std::vector<const Json*> out;
    if (const Json* list = rd::List(o, key))
        for (const Json& e : *list)
            if (e.is_object()) out.push_back(&e);
    return out;
}

// A number that is absent reads as 0 here: a task without a count shows an empty bar, not -1.
template <class T>
T QuestSystemProxyNumber(const Json& o, const char* key) {
    return rd::HasValue(o, key) ? rd::Number<T>(o, key) : T(0);
}

}  // namespace

// ---- QuestDataParamater ----

QuestDataParamater QuestDataParamater::FromJson(const Json& json) {
    QuestDataParamater p;
    for (const Json* q : QuestSystemProxyObjects(json, "questData")) {
        ParaQuestData quest{rd::Text(*q, "questId"), {}};
        for (const Json* r : QuestSystemProxyObjects(*q, "roundData")) {
            ParaRoundData round{rd::Text(*r, "round"), {}};
            for (const Json* t : QuestSystemProxyObjects(*r, "taskData"))
                round.taskData.push_back({rd::Text(*t, "taskId"), rd::Text(*t, "taskName")});
            quest.roundData.push_back(std::move(round));
        }
        p._QuestMainData.questData.push_back(std::move(quest));
    }
    return p;
}

std::string QuestDataParamater::getTaskName(const std::string& quest, const std::string& round,
                                            const std::string& task) const {
    for (const ParaQuestData& q : _QuestMainData.questData) {
        if (q.questId != quest) continue;
        for (const ParaRoundData& r : q.roundData) {
            if (r.round != round) continue;
            for (const ParaTaskData& t : r.taskData)
                if (t.taskId == task) {
                    const std::string text = t.taskName.empty() ? std::string() : Mgl::I18n::Instance().__(t.taskName);
                    return text.empty() ? task : text;
                }
            return task;
        }
        return task;
    }
    return task;
}

// ---- QuestSystemProxy ----

void QuestSystemProxy::SendGetQuestDataRPC() {
    if (!_QuestSystemRPC) return;
    platform::Ref<QuestSystemProxy> self(this);
    _QuestSystemRPC->Request(
        kGetListPath, "POST", Json::object(), Json::object(),
        [self](const Json& answer) {
            if (self) self->OnListAnswer(answer);
        },
        [](const ErrorInfo& error) { Debug::LogFormat("quests.getList {0} {1}", error.Code, error.Message); });
}

void QuestSystemProxy::OnListAnswer(const Json& answer) {
    auto quest = std::make_shared<QuestMainData>();
    QuestBaseData& base = quest->QuestBaseData_;
    base.name = rd::Text(answer, "name");
    base.identifyKey = rd::Text(answer, "identifyKey");
    base.bonusTime = QuestSystemProxyNumber<int32_t>(answer, "bonusTime");
    base.bonus = QuestSystemProxyNumber<int32_t>(answer, "bonus");
    base.refreshTime = QuestSystemProxyNumber<int32_t>(answer, "refreshTime");
    base.questId = rd::Text(answer, "questId");
    base.roundId = rd::Text(answer, "roundId");
    auto name = [this, &base](const std::string& taskId) {
        return _paramater ? _paramater->getTaskName(base.identifyKey, base.roundId, taskId) : taskId;
    };
    for (const Json* t : QuestSystemProxyObjects(answer, "normalTasks")) {
        QuestTaskData task;
        task.taskId = rd::Text(*t, "taskId");
        task.status = QuestSystemProxyNumber<int32_t>(*t, "status");
        task.threshold = QuestSystemProxyNumber<int64_t>(*t, "threshold");
        task.value = QuestSystemProxyNumber<int64_t>(*t, "value");
        if (const Json* reward = rd::Object(*t, "reward"))
            task.reward = QuestSystemProxyNumber<double>(*reward, "chip");
        task.name = name(task.taskId);
        quest->QuestTaskList.push_back(std::move(task));
    }
    if (const Json* h = rd::Object(answer, "hideTask")) {
        QuestHideTaskData& hide = quest->QuestHideTaskData_;
        hide.taskId = rd::Text(*h, "taskId");
        hide.status = QuestSystemProxyNumber<int32_t>(*h, "status");
        hide.isLock = QuestSystemProxyNumber<int32_t>(*h, "isLock") != 0;
        hide.threshold = QuestSystemProxyNumber<int64_t>(*h, "threshold");
        hide.value = QuestSystemProxyNumber<int64_t>(*h, "value");
        hide.name = name(hide.taskId);
    }
    if (const Json* b = rd::Object(answer, "box")) {
        QuestRewardInfoData& box = quest->QuestRewardInfoData_;
        box.needKey = QuestSystemProxyNumber<int32_t>(*b, "needKey");
        box.curKey = QuestSystemProxyNumber<int32_t>(*b, "curKey");
        box.status = QuestSystemProxyNumber<int32_t>(*b, "status");
        box.type = QuestSystemProxyNumber<int32_t>(*b, "type");
    }
    _QuestMainData = quest;
    _OnQuestDataEvent.Invoke(quest);
}

void QuestSystemProxy::CollectReward(const std::string& taskId) {
    if (isCollecting) return;
    isCollecting = true;
    if (_Mask) _Mask->SetActive(true);
#ifdef GLIX_TESTER_TOOLS
    if (_TestMode) {
        QuestCollectRewardData fixed;
        fixed.isbox = true;
        fixed.chip = 100;
        fixed.key = 1;
        fixed.ticket = 1;
        fixed.curKey = _QuestMainData->QuestRewardInfoData_.curKey;
        _OnQuestCollectRewardDataEvent.Invoke(fixed);
        // the panel stays usable after a tester's collect
        EndCollect();
        return;
    }
#endif
    SendCollectRewardRPC(taskId);
}

void QuestSystemProxy::SendCollectRewardRPC(const std::string& taskId) {
    Json body = {{"questId", _QuestMainData->QuestBaseData_.questId}, {"roundId", GetRoundID()}, {"taskId", taskId}};
    platform::Ref<QuestSystemProxy> self(this);
    RpcExchange::SendReleasing(
        _QuestCollectRPC.get(), kCollectRewardPath, "POST", body, Json::object(),
        [self](const Json& answer) {
            if (!self) return;
            const QuestCollectRewardData data = self->ReadCollect(answer);
            self->_OnQuestCollectRewardDataEvent.Invoke(data);
            self->EndCollect();
        },
        [self](const ErrorInfo& error) {
            Debug::LogFormat("quests.collectReward {0} {1}", error.Code, error.Message);
            // a failed collect leaves the panel usable: the task can be collected again
            if (self) self->EndCollect();
        },
        // refused or settled without an answer: the task can be collected again
        [self] {
            if (self) self->EndCollect();
        });
}

QuestCollectRewardData QuestSystemProxy::ReadCollect(const Json& answer) const {
    QuestCollectRewardData data;
    data.curKey = _QuestMainData->QuestRewardInfoData_.curKey;
    data.type = _QuestMainData->QuestRewardInfoData_.type;
    data.isbox = QuestSystemProxyNumber<int32_t>(answer, "isbox") == 1;
    data.chip = QuestSystemProxyNumber<double>(answer, "chip");
    data.bonus = QuestSystemProxyNumber<double>(answer, "bonus");
    data.bonusChip = QuestSystemProxyNumber<double>(answer, "bonusChip");
    data.key = QuestSystemProxyNumber<int32_t>(answer, "key");
    data.ticket = QuestSystemProxyNumber<int32_t>(answer, "ticket");
    data.questOver = QuestSystemProxyNumber<int32_t>(answer, "questOver");
    data.collect = QuestSystemProxyNumber<int32_t>(answer, "collect") == 1;
    return data;
}

void QuestSystemProxy::EndCollect() {
    isCollecting = false;
    if (_Mask) _Mask->SetActive(false);
}
