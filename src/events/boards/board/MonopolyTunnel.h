// The tunnel grid's task: its display state and collect effect (MonopolyTunnelTaskSituation) and its info
// panel (MonopolyTunnelInfoLayOutCtrl). The server's status maps to the display state as 2 - status.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "events/boards/board/MonopolyRecords.h"
#include "foundation/core/Events.h"
#include "foundation/effects/AnimatorCtrl.h"
#include "platform/core/Component.h"

class MonopolyTunnelTaskSituation : public platform::Component {
  public:
    enum class eTaskStatus : int32_t { eNotFinish = 0, eCollect = 1, eNone = 2 };
    // One row of the state table: the animation event raised while State is the current state.
    struct CollectStatusEvent {
        eTaskStatus State = eTaskStatus::eNotFinish;
        AnimatorCtrlInfoEvent OnAnimation;
    };
    using RunEvent = std::function<void()>;

    // Starts as a default record, and Initialize replaces it only with a non-null one, so reading
    // it before the first Initialize gives defaults instead of null.
    MonopolyTunnelTaskDataRef _monopolyTunnelTaskData = std::make_shared<MonopolyTunnelTaskData>();
    // Points into a row owned by _OnStateEvents: adding rows keeps it valid, since the vector
    // holds pointers, but removing the current row leaves it dangling.
    CollectStatusEvent* _OnCurrentStatus = nullptr;
    std::vector<std::unique_ptr<CollectStatusEvent>> _OnStateEvents;
    // Kept from ShowCollectEffect until AnimationStopCall consumes it; a new effect in between
    // replaces it, and the replaced callback is not run.
    RunEvent _endRunFunc;
    Event<> _EmptyEvent;
    AnimatorCtrlInfoEvent OnAnimatorCtrlInfoEvent;
    IntEvent OnAnimatorStateEvent;
    Event<> _OnInitEvent;
    DictionaryEvent _OnShowTunnelRewardEvent;

    const MonopolyTunnelTaskDataRef& monopolyTunnelTaskData() const { return _monopolyTunnelTaskData; }
    // Also answers eNotFinish while no row is selected, so that value alone does not prove that
    // Initialize has run.
    eTaskStatus TaskStatus() const { return _OnCurrentStatus ? _OnCurrentStatus->State : eTaskStatus::eNotFinish; }
    void TaskStatus(eTaskStatus value);

    void Initialize(const MonopolyTunnelTaskDataRef& task);
    void ChangeAnimationStatus(int32_t status);
    void ShowCollectEffect(RunEvent end);
    void CheckShowChestProxy();
    void AnimationStopCall();
    void CollectEffectEndPopUp() {}
    void OpenInfoPanel() {}
#ifdef GLIX_TESTER_TOOLS
    // Tester buttons.
    void TestCode();
    void TestReadyForCollet();
    void TestCodeBan();
    void TestCodeCollect();
#endif
};

class MonopolyTunnelInfoLayOutCtrl : public platform::Component {
  public:
    IntEvent OnThresholdEvent, OnValueEvent;
    Event<> _OnShowWaitForCollectEvent, _OnShowProgressEvent;
    StringEvent OnContentEvent;
    Event<> OpenPanelEvent, ClosePanelEvent;

    void Init(const MonopolyTunnelTaskDataRef& task);
    void OpenPanel() { OpenPanelEvent.Invoke(); }
    void ClosePanel() { ClosePanelEvent.Invoke(); }
};
