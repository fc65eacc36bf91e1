/*
 * Passes the monthly record held by MonthlyTaskProxy on to the window's views, the chest and the
 * lobby entrance. The controller takes a new copy of the record each time and raises it with the
 * event for that occasion. The chest looks up the clicked reward by its id. Without a proxy these
 * paths raise nothing from the record.
 */
#include "events/boards/monthly/MonthlyTaskFrame.h"

#include "foundation/core/Debug.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "social/chat/ChatRoomProxy.h"

// ---- the frame ----

void MonthlyTaskInfoController::SetPage() {
    if (!MonthlyTaskProxy::IsExist()) return;
    MonthlyTaskProxy* proxy = MonthlyTaskProxy::Instance();
    monthlyTaskInfo = proxy->MonthlyTaskInfoData();
    const std::string& title = monthlyTaskInfo.TitleText();
    const std::string id = monthlyTaskInfo.Task ? monthlyTaskInfo.Task->ID : std::string();
    // A task that is absent counts as an empty id. The window is closed before one of the frame's
    // own events is raised, so no half-filled page appears.
    if (title.empty() || id.empty()) {
        proxy->_OnClose.Invoke();
        Debug::LogError(platform::Format("[MonthlyTask] Data Null Title :{0} , or ID : {1}", title, id));
        return;
    }
    _SetTitle.Invoke(title);
    _SetDescription.Invoke(monthlyTaskInfo.Description.value_or(""));
    _infoEvent.Invoke(monthlyTaskInfo);
    if (_testBtn) _testBtn->SetActive(false);
}

void MonthlyTaskInfoController::DelayTaskPage() {
    // A new call restarts the wait, so several calls in a row change the page once.
    if (_delay) StopCoroutine(_delay);
    _delay = StartCoroutine(DelayRoutine());
}

platform::Routine MonthlyTaskInfoController::DelayRoutine() {
    co_await platform::WaitForSeconds{_refreshDelayTime};
    ChangeTaskPage();
    _OnRefreshEnd.Invoke();
    _delay = {};
}

void MonthlyTaskInfoController::ChangeTaskPage() {
    if (!MonthlyTaskProxy::IsExist()) return;
    monthlyTaskInfo = MonthlyTaskProxy::Instance()->MonthlyTaskInfoData();
    _changeTaskEvent.Invoke(monthlyTaskInfo);
    if (_testBtn) _testBtn->SetActive(false);
}

void MonthlyTaskInfoController::ChangeRewardPage() {
    if (!MonthlyTaskProxy::IsExist()) return;
    MonthlyTaskProxy* proxy = MonthlyTaskProxy::Instance();
    monthlyTaskInfo = proxy->MonthlyTaskInfoData();
    _changeRewardEvent.Invoke(monthlyTaskInfo);
    if (_testBtn) _testBtn->SetActive(false);
    if (monthlyTaskInfo.Status) {
        _OnAllClear.Invoke();
    } else {
        proxy->IsGetChest(false);
    }
}

// ---- the chest ----

void MonthlyTaskChest::OpenPanel() {
    _OnInit.Invoke();
    if (!MonthlyTaskProxy::IsExist()) return;
    MonthlyTaskProxy* proxy = MonthlyTaskProxy::Instance();
    const auto& rewards = proxy->MonthlyTaskRewardListData();
    if (!rewards) return;
    // The first reward with the clicked id wins; with no match the panel stays as _OnInit left it.
    // A reward without data is sent as an empty record, so listeners do not get a null pointer.
    for (const MonthlTaskRewardList& reward : *rewards)
        if (reward.ID == proxy->ClickRewardId()) {
            _OnCollectRewardDataEvent.Invoke(reward.RewardData ? reward.RewardData
                                                               : std::make_shared<CollectRewardData>());
            return;
        }
}

// Sharing returns before the closing animation; another type, even an empty one, starts it.
void MonthlyTaskChest::OnClick(const std::string& type) {
    if (type == "share") {
        if (ChatRoomProxy::IsExist() && MonthlyTaskProxy::IsExist())
            ChatRoomProxy::Instance()->SendShareMonthlyMessage(
                MonthlyTaskProxy::Instance()->MonthlyTaskInfoData().TitleText());
        return;
    }
    _OnCloseAni.Invoke();
}

// ---- the entrance ----

void MonthlyTaskEntranceInfo::OpenEntrance() {
    if (_EntranceRoot) _EntranceRoot->SetActive(true);
}

void MonthlyTaskEntranceInfo::CloseEntrance() {
    if (_EntranceRoot) _EntranceRoot->SetActive(false);
}
