/*
 * Fetches the quest list, sends collects, and turns the JSON answers into records handed on
 * through events. A list answer is built in a fresh record, with task names looked up in the name
 * table, and replaces the held list only if its numbers read. A collect sends the ids of the held
 * list and also borrows the box's key count and type from it, so the two flows meet in
 * _QuestMainData. From the start of a collect until EndCollect, isCollecting and the mask keep a
 * second one out.
 */
#include "events/boards/quest_list/QuestSystemProxy.h"

#include "content/I18n.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/SafeJsonRead.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/core/SceneObject.h"

using platform::Json;
namespace rd = SafeJsonRead;

namespace {

// The pointers lead into the given JSON, so the result must not outlive it. Entries that are not
// objects are dropped without spoiling the answer, and a missing list gives an empty result.
std::vector<const Json*> QuestSystemProxyObjects(const Json& o, const char* key) {
    std::vector<const Json*> out;
    if (const Json* list = rd::List(o, key))
        for (const Json& e : *list)
            if (e.is_object()) out.push_back(&e);
    return out;
}

// A number into `out`; one that is absent reads as 0 here (a task without a count shows an empty bar, not
// -1). False when it is present but no number or beyond `out`'s type, which spoils the answer.
template <class T>
bool QuestSystemProxyNumber(const Json& o, const char* key, T& out) {
    return AnswerValue::ReadOr<T>(o, key, T(0), out);
}

}  // namespace

// ---- QuestDataParamater ----

QuestDataParamater QuestDataParamater::FromJson(const Json& json) {
    // Reads three nested levels: quests, their rounds, and the tasks of a round. Each level is
    // filled before it is moved into its parent, since the local is not used again afterwards.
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

// Walks quest, round and task, and falls back to the task id when a level has no match. The first
// quest and round with the right id decide: a second entry with the same id is not searched. With
// "daily", "r1" and an unlisted "t9", the result is "t9".
std::string QuestDataParamater::getTaskName(const std::string& quest, const std::string& round,
                                            const std::string& task) const {
    for (const ParaQuestData& q : _QuestMainData.questData) {
        if (q.questId != quest) continue;
        for (const ParaRoundData& r : q.roundData) {
            if (r.round != round) continue;
            for (const ParaTaskData& t : r.taskData)
                if (t.taskId == task) {
                    // An empty name is not sent through the translation, and an empty translation
                    // also gives the id, so a row gets a blank name only when its id is blank.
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
    // The answer comes later, when the component may be gone, so the callback holds a Ref and
    // tests it before use.
    platform::Ref<QuestSystemProxy> self(this);
    _QuestSystemRPC->Request(
        kGetListPath, "POST", Json::object(), Json::object(),
        [self](const Json& answer) {
            if (self) self->OnListAnswer(answer);
        },
        [](const ErrorInfo& error) { Debug::LogFormat("quests.getList {0} {1}", error.Code, error.Message); });
}

void QuestSystemProxy::OnListAnswer(const Json& answer) {
    // A fresh record, so the list held stays whole while this one is read and listeners that kept
    // the old one do not see it change.
    auto quest = std::make_shared<QuestMainData>();
    QuestBaseData& base = quest->QuestBaseData_;
    // read whole: a list with a number that does not read leaves the list shown as it is
    bool read = true;
    base.name = rd::Text(answer, "name");
    base.identifyKey = rd::Text(answer, "identifyKey");
    // The call stands to the left of "&& read" so that it still runs after an earlier failure.
    // With the order turned round, the first bad number would stop the later ones from being read.
    read = QuestSystemProxyNumber(answer, "bonusTime", base.bonusTime) && read;
    read = QuestSystemProxyNumber(answer, "bonus", base.bonus) && read;
    read = QuestSystemProxyNumber(answer, "refreshTime", base.refreshTime) && read;
    base.questId = rd::Text(answer, "questId");
    base.roundId = rd::Text(answer, "roundId");
    // Uses identifyKey and roundId through base, so it may be called only after both have been
    // read above. Without a name table, the task id serves as the name.
    auto name = [this, &base](const std::string& taskId) {
        return _paramater ? _paramater->getTaskName(base.identifyKey, base.roundId, taskId) : taskId;
    };
    for (const Json* t : QuestSystemProxyObjects(answer, "normalTasks")) {
        QuestTaskData task;
        task.taskId = rd::Text(*t, "taskId");
        read = QuestSystemProxyNumber(*t, "status", task.status) && read;
        read = QuestSystemProxyNumber(*t, "threshold", task.threshold) && read;
        read = QuestSystemProxyNumber(*t, "value", task.value) && read;
        // A task without a reward object is still listed, and its reward keeps the record's
        // default.
        if (const Json* reward = rd::Object(*t, "reward"))
            read = QuestSystemProxyNumber(*reward, "chip", task.reward) && read;
        task.name = name(task.taskId);
        quest->QuestTaskList.push_back(std::move(task));
    }
    if (const Json* h = rd::Object(answer, "hideTask")) {
        QuestHideTaskData& hide = quest->QuestHideTaskData_;
        hide.taskId = rd::Text(*h, "taskId");
        read = QuestSystemProxyNumber(*h, "status", hide.status) && read;
        int32_t isLock = 0;
        read = QuestSystemProxyNumber(*h, "isLock", isLock) && read;
        // Here any number other than 0 locks the task, unlike isbox and collect in ReadCollect,
        // where only 1 counts.
        hide.isLock = isLock != 0;
        read = QuestSystemProxyNumber(*h, "threshold", hide.threshold) && read;
        read = QuestSystemProxyNumber(*h, "value", hide.value) && read;
        hide.name = name(hide.taskId);
    }
    if (const Json* b = rd::Object(answer, "box")) {
        QuestRewardInfoData& box = quest->QuestRewardInfoData_;
        read = QuestSystemProxyNumber(*b, "needKey", box.needKey) && read;
        read = QuestSystemProxyNumber(*b, "curKey", box.curKey) && read;
        read = QuestSystemProxyNumber(*b, "status", box.status) && read;
        read = QuestSystemProxyNumber(*b, "type", box.type) && read;
    }
    if (!read) {
        Debug::LogError("QuestSystemProxy: a quest list whose numbers do not read; the list shown stays");
        return;
    }
    // Stored before the event, so a listener that asks the proxy for the round id or the held list
    // gets the new one.
    _QuestMainData = quest;
    _OnQuestDataEvent.Invoke(quest);
}

void QuestSystemProxy::CollectReward(const std::string& taskId) {
    // One collect at a time: calls made before EndCollect are dropped, not queued.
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
        // The fixed record goes out through the same event as a real answer, so the whole show can
        // be run without a request.
        _OnQuestCollectRewardDataEvent.Invoke(fixed);
        // the panel stays usable after a tester's collect
        EndCollect();
        return;
    }
#endif
    SendCollectRewardRPC(taskId);
}

void QuestSystemProxy::SendCollectRewardRPC(const std::string& taskId) {
    // The ids come from the list held at this moment, so a collect names the quest and round the
    // player was shown.
    Json body = {{"questId", _QuestMainData->QuestBaseData_.questId}, {"roundId", GetRoundID()}, {"taskId", taskId}};
    platform::Ref<QuestSystemProxy> self(this);
    // The three callbacks (answer, error, and release without an answer) each end in EndCollect.
    // If one did not, the mask would stay up and later collects would be dropped.
    RpcExchange::SendReleasing(
        _QuestCollectRPC.get(), kCollectRewardPath, "POST", body, Json::object(),
        [self](const Json& answer) {
            // The event is raised before EndCollect, so isCollecting is still true while listeners
            // run, and a collect started from inside one is ignored.
            if (!self) return;
            // a collect whose amounts do not read is not shown; the panel stays usable
            if (const std::optional<QuestCollectRewardData> data = self->ReadCollect(answer))
                self->_OnQuestCollectRewardDataEvent.Invoke(*data);
            self->EndCollect();
        },
        [self](const ErrorInfo& error) {
            // Logged before the proxy is tested, so a failure is recorded even when the component
            // is gone.
            Debug::LogFormat("quests.collectReward {0} {1}", error.Code, error.Message);
            // a failed collect leaves the panel usable: the task can be collected again
            if (self) self->EndCollect();
        },
        // refused or settled without an answer: the task can be collected again
        [self] {
            if (self) self->EndCollect();
        });
}

std::optional<QuestCollectRewardData> QuestSystemProxy::ReadCollect(const Json& answer) const {
    QuestCollectRewardData data;
    // The answer gives the keys won by this collect; the count before it and the box type come
    // from the held list. The key animation adds the two counts to find its slot.
    data.curKey = _QuestMainData->QuestRewardInfoData_.curKey;
    data.type = _QuestMainData->QuestRewardInfoData_.type;
    int32_t isbox = 0;
    int32_t collect = 0;
    // Unlike the list, this stops at the first number that does not read, because the record is
    // then thrown away anyway. Absent members read as 0, so {"chip": 500} alone is a valid collect
    // with key 0.
    const bool read = QuestSystemProxyNumber(answer, "isbox", isbox) && QuestSystemProxyNumber(answer, "chip", data.chip) &&
                      QuestSystemProxyNumber(answer, "bonus", data.bonus) &&
                      QuestSystemProxyNumber(answer, "bonusChip", data.bonusChip) &&
                      QuestSystemProxyNumber(answer, "key", data.key) &&
                      QuestSystemProxyNumber(answer, "ticket", data.ticket) &&
                      QuestSystemProxyNumber(answer, "questOver", data.questOver) &&
                      QuestSystemProxyNumber(answer, "collect", collect);
    if (!read) return std::nullopt;
    // Just 1 means yes: an isbox of 2 reads as no box.
    data.isbox = isbox == 1;
    data.collect = collect == 1;
    return data;
}

void QuestSystemProxy::EndCollect() {
    // Sets fixed values and does not ask whether a collect is running, so a repeated call changes
    // nothing more.
    isCollecting = false;
    if (_Mask) _Mask->SetActive(false);
}
