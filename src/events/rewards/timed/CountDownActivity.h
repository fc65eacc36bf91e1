// The count-down activity: counts down on the device to a fixed local moment (_format, month/day/year
// hours:minutes:seconds) and reports to the server ("/api/countdown/send") that the player joined and how
// far the count-down had run. It raises a timer event when the whole second changes, a condition event
// when a threshold (seconds before the moment) is crossed, and an end event once when the moment comes.
// Reports go through the first free requester of a small pool; with every one waiting, a report is dropped.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class RpcRequester;

struct CountDownActivityEvent {
    int32_t condition = 0;  // seconds before the target
    bool overConditionStart = false;
    IntEvent _OnConditionEvent;
};

struct RpcPool {
    platform::Ref<RpcRequester> _RpcRequester;
    bool isWait = false;
};

class CountDownActivityProxy : public platform::Component {
  public:
    static constexpr const char* kSendPath = "/api/countdown/send";

    std::string _activityType = "newYear";
    std::string _format = "1/1/2021 00:00:00";
    std::vector<CountDownActivityEvent> _conditiuonEvent;
    std::vector<RpcPool> _RpcPool;
    std::time_t _futureDateTime = 0;
    int32_t _curSec = 0;
    std::vector<bool> _isOverCondition;
    bool timeOut = false;
    IntEvent _OnTimerEvent, _OnFormatEvent;
    Event<> _OnEndEvent;
    // The device's clock (seconds since the epoch); tests set their own.
    std::function<std::time_t()> _now = [] { return std::time(nullptr); };

    void Initialize();
    void SendActivityJoin();
    void SendActivityEvent();
    void SendActivityFinish();
    // One frame's step (also run by Update).
    void Step();
    int32_t SecondsLeft() const;
    // The local moment of "M/D/YYYY hh:mm:ss"; 0 when the text does not read.
    static std::time_t ParseLocal(const std::string& text);

  protected:
    void Start() override;
    void Update() override { Step(); }

  private:
    void Send(bool join, int32_t count);
    bool _skipToEnd = false;
};

// An empty scene component of the activity's views.
class CountDownActivityItem : public platform::Component {};
