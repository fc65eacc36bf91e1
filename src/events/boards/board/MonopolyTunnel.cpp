/*
 * Turns a task record into events the scene listens to: the status picks one state row and raises
 * its animation, and the info panel raises either its progress view or its collect view. The
 * collect effect runs in two halves: ShowCollectEffect stores a callback and starts the animation,
 * then CheckShowChestProxy shows the chest, if its proxy exists, and ends in AnimationStopCall,
 * which runs the callback.
 */
#include "events/boards/board/MonopolyTunnel.h"

#include "events/boards/board/MonopolyServers.h"
#include "social/rewards/ChestShowProxy.h"

// Without a matching row the current one stays selected, so a later animation still goes to the
// previous row.
void MonopolyTunnelTaskSituation::TaskStatus(eTaskStatus value) {
    for (auto& row : _OnStateEvents)
        if (row && row->State == value) {
            _OnCurrentStatus = row.get();
            return;
        }
}

void MonopolyTunnelTaskSituation::Initialize(const MonopolyTunnelTaskDataRef& task) {
    if (task) _monopolyTunnelTaskData = task;
    _OnInitEvent.Invoke();
    if (task) ChangeAnimationStatus(task->status);
}

void MonopolyTunnelTaskSituation::ChangeAnimationStatus(int32_t status) {
    const AnimatorCtrlInfo command{"PointState", status, false};
    // Status 0 picks the eNone row and 2 picks eNotFinish; a status such as 7 leaves the row as it
    // was, yet is still sent to it.
    if (status >= 0 && status <= 2) TaskStatus(static_cast<eTaskStatus>(2 - status));
    if (_OnCurrentStatus) _OnCurrentStatus->OnAnimation.Invoke(command);
}

void MonopolyTunnelTaskSituation::ShowCollectEffect(RunEvent end) {
    _endRunFunc = std::move(end);
    OnAnimatorCtrlInfoEvent.Invoke(AnimatorCtrlInfo{"Bonus", 0, false});
}

void MonopolyTunnelTaskSituation::CheckShowChestProxy() {
    platform::Json pay = platform::Json::object();
    if (MonopolyActionProxy::IsExist()) {
        const auto& reward = MonopolyActionProxy::Instance()->reward();
        if (reward && reward->tunnelReward) pay = reward->tunnelReward->paytoshowReward;
    }
    platform::Ref<MonopolyTunnelTaskSituation> self(this);
    auto end = [self] {
        if (self) self->AnimationStopCall();
    };
    if (ChestShowProxy::IsExist()) {
        ChestShowProxy::Instance()->OpenNotNormalButChest(pay, end);
    } else {
        end();
    }
}

void MonopolyTunnelTaskSituation::AnimationStopCall() {
    // The callback is moved out before it runs, so a second stop finds nothing and the callback
    // may store a new one.
    RunEvent end = std::move(_endRunFunc);
    _endRunFunc = nullptr;
    if (end) end();
}

#ifdef GLIX_TESTER_TOOLS
void MonopolyTunnelTaskSituation::TestCode() {
    _OnInitEvent.Invoke();
    ChangeAnimationStatus(0);
}
void MonopolyTunnelTaskSituation::TestReadyForCollet() {
    _OnInitEvent.Invoke();
    ChangeAnimationStatus(1);
}
void MonopolyTunnelTaskSituation::TestCodeBan() {
    _OnInitEvent.Invoke();
    ChangeAnimationStatus(2);
}
void MonopolyTunnelTaskSituation::TestCodeCollect() {
    _OnInitEvent.Invoke();
    OnAnimatorCtrlInfoEvent.Invoke(AnimatorCtrlInfo{"Bonus", 0, false});
}
#endif

void MonopolyTunnelInfoLayOutCtrl::Init(const MonopolyTunnelTaskDataRef& task) {
    if (!task) {
        ClosePanelEvent.Invoke();
        return;
    }
    OnContentEvent.Invoke(task->content);
    if (task->value == task->threshold) {
        _OnShowWaitForCollectEvent.Invoke();
    } else {
        OnThresholdEvent.Invoke(task->threshold);
        OnValueEvent.Invoke(task->value);
        _OnShowProgressEvent.Invoke();
    }
    if (!task->content.empty()) {
        OpenPanelEvent.Invoke();
    } else {
        ClosePanelEvent.Invoke();
    }
}
