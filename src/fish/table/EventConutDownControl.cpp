/*
 * Turns the activity's end into seconds left for the display and matches the running count against
 * the check points.
 */
#include "fish/table/EventConutDownControl.h"

#include <cmath>
#include <limits>

#include "fish/net/FishMachineProxy.h"
#include "foundation/core/AnswerValue.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/core/Time.h"

void EventConutDownControl::CheckCountDownTS() {
    double offset = FishMachineProxy::IsExist() ? FishMachineProxy::Instance()->TimeStampDiffWithServer() : 0;
    // The offset is local time minus server time: with an end of 1000, an offset of 5 and a local
    // clock of 985, 20 seconds remain.
    double remaining = _activityEndTS + offset - SocketIOManager::NowUnixSeconds();
    if (remaining > 0) StartCountDownEvent(remaining);
}

void EventConutDownControl::StartCountDownEvent(double seconds) {
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    double whole = std::trunc(seconds);
    if (!(whole < kMax)) whole = kMax;  // also an end time too far to count
    if (whole < -kMax) whole = -kMax;
    _OnCDStart.Invoke(AnswerValue::Float(whole).value_or(static_cast<float>(kMax)));
}

void EventConutDownControl::DoEventTimeCheckPoint() {
    float half = platform::Time::deltaTime() / 2;
    float remaining = static_cast<float>(_activityCDTime);
    for (CountDownEvent& point : CDEventList) {
        // A point fires within half a frame of its time. Since playActivityCDTime is set on
        // firing, one remaining second fires at most one point, however many frames it lasts.
        if (point.TimeCheckPoint + half > remaining && point.TimeCheckPoint - half < remaining &&
            _activityCDTime != playActivityCDTime) {
            playActivityCDTime = _activityCDTime;
            point._OnCheckEvent.Invoke(remaining);
        }
    }
}
