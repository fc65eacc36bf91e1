/*
 * Fetches the bingo quest's state for the lobby and turns its tasks into two badge counts. Start
 * may trigger the request, the answer goes to ReadBingoInfo, and that hands one task at a time to
 * SetBingoTask. A task that counts goes through a count setter, so listeners hear each step up.
 */
#include "lobby/BingoQuestIntermediary.h"

#include "events/rewards/timed/ActivityEventLockProxy.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"

using platform::Json;

void BingoQuestIntermediary::Start() {
    if (_InitialAtStart && PlayerProxy::IsExist() && !PlayerProxy::Instance()->Id().empty()) GetInitBingoInfo();
}

void BingoQuestIntermediary::GetInitBingoInfo() {
    if (!sceneObject()->activeInHierarchy() || ActivityEventLockProxy::GetEventIsLock("bingo")) return;
    if (!_RpcRequester) return;
    const std::string channels = PlayerProxy::IsExist() ? PlayerProxy::Instance()->CurrentChannels() : "";
    platform::Ref<BingoQuestIntermediary> self(this);
    _RpcRequester->Request(
        kInfoPath, "GET", Json(), Json{{"chatroom", channels}},
        [self](const Json& answer) {
            if (self) self->ReadBingoInfo(answer);
        },
        [](const ErrorInfo&) {});
}

void BingoQuestIntermediary::ReadBingoInfo(const Json& answer) {
    // The counts start again without raising: the badges keep what they show until a task counts.
    _normalCount = 0;
    _premiumCount = 0;
    _bingoInfoStatus.clear();
    AnswerValue::Keep(answer, "bingoInfoStatus", _bingoInfoStatus);
    auto list = answer.find("bingoTaskList");
    // Leaving here keeps both counts at 0, and no count event is raised.
    if (list == answer.end() || !list->is_object()) return;
    if (auto tasks = list->find("taskList"); tasks != list->end() && tasks->is_array())
        for (const Json& task : *tasks) SetBingoTask(task);
    // Unlike taskList, this entry is read as one task object; in another shape it counts nothing.
    if (auto premium = list->find("premiumTaskList"); premium != list->end()) SetBingoTask(*premium);
}

void BingoQuestIntermediary::SetBingoTask(const Json& task) {
    // A task of the wrong shape counts nothing.
    if (!task.is_object()) return;
    const bool complete = AnswerValue::Read<bool>(task, "isComplete").value_or(false);
    const bool collected = AnswerValue::Read<bool>(task, "isCollect").value_or(false);
    if (collected || !complete) return;
    // Two complete, uncollected normal tasks raise the normal event twice, with 1 and then with 2.
    if (AnswerValue::Read<bool>(task, "isPremium").value_or(false))
        PremiumTaskCount(_premiumCount + 1);
    else
        NormalTaskCount(_normalCount + 1);
}
