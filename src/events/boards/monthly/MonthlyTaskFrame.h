// The monthly collection's window frame, reward chest and lobby entrance:
//   MonthlyTaskInfoController  fills the title and description and hands the proxy's event record to the
//                              task page when the window opens, after a swap and after an exchange;
//   MonthlyTaskChest           the chest of the reward just taken (share or close), also the all-clear panel;
//   MonthlyTaskEntranceInfo    the lobby's entrance button.
#pragma once

#include <string>

#include "events/boards/monthly/MonthlyTaskProxy.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class MonthlyTaskInfoController : public platform::Component {
  public:
    MonthlyTaskInfo monthlyTaskInfo;
    float _refreshDelayTime = 0.5f;
    StringEvent _SetTitle, _SetDescription;
    MonthlyTaskProxy::MonthlyTaskInfoEvent _infoEvent, _changeTaskEvent, _changeRewardEvent;
    Event<> _OnRefreshEnd, _OnAllClear, _OnClose, _OnEnableEvent;
    platform::Ref<platform::SceneObject> _testBtn;  // tester builds only

    void SetPage();
    void DelayTaskPage();
    void ChangeTaskPage();
    void ChangeRewardPage();
    void ClosePanel() { _OnClose.Invoke(); }

  protected:
    void OnEnable() override { _OnEnableEvent.Invoke(); }

  private:
    platform::Routine DelayRoutine();
    platform::Coroutine _delay;
};

class MonthlyTaskChest : public platform::Component {
  public:
    Event<> _OnInit, _OnClose, _OnCloseAni;
    CollectRewardDataEvent _OnCollectRewardDataEvent;

    void OpenPanel();
    void OpenAllClearPanel() { _OnInit.Invoke(); }
    void ClosePanel() { _OnClose.Invoke(); }
    void OnClick(const std::string& type);
};

class MonthlyTaskEntranceInfo : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> _EntranceRoot;
    Event<> _OnClick;
    BoolEvent _OnComingSoon;

    void OnClick() { _OnClick.Invoke(); }
    void CheckComingSoon(bool check) { _OnComingSoon.Invoke(!check); }
    void OpenEntrance();
    void CloseEntrance();
};
