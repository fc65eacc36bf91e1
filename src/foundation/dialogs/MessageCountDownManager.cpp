/*
 * Works out cool-downs from stored end times: nothing counts down here, and the seconds left are
 * computed from the UTC clock at each request. GetCountDownTime turns that number into one of two
 * events.
 */
#include "foundation/dialogs/MessageCountDownManager.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/UTC.h"
#include "foundation/state/PlayerProxy.h"

void MessageCountDownManager::SetCountDownTime(const std::string& type, int32_t addTime) {
    PlayerProxy* player = PlayerProxy::Instance();
    if (!player) {
        Debug::LogErrorFormat("MessageCountDownManager: no player state for the cool-down {0}", type);
        return;
    }
    player->_CDTimeData._CDTimeList[type] = UTC::GetUtcTimeStamp() + addTime;
}

int32_t MessageCountDownManager::GetCountDownTimeInPrep(const std::string& type) const {
    const PlayerProxy* player = PlayerProxy::Instance();
    if (!player) return 0;
    const auto& list = player->_CDTimeData._CDTimeList;
    auto it = list.find(type);
    if (it == list.end()) return 0;
    // A stored end time far ahead still reports as many seconds as the widgets can take, one long past none.
    const int64_t now = UTC::GetUtcTimeStamp();
    // Empty when the difference does not fit 64 bits, as for INT64_MIN minus now. The comparison
    // below then tells an end far ahead from one long past.
    const std::optional<int64_t> left = AnswerValue::Difference(it->second, now);
    constexpr int32_t most = std::numeric_limits<int32_t>::max();
    if (!left) return it->second > now ? most : 0;
    return AnswerValue::Fit<int32_t>(std::clamp<int64_t>(*left, 0, most)).value_or(most);
}

void MessageCountDownManager::GetCountDownTime(const std::string& type) {
    int32_t left = GetCountDownTimeInPrep(type);
    // The value is clamped at 0 from below, so any other number means a running cool-down.
    if (left != 0) {
        _OnCDTimeSet.Invoke(left);
    } else {
        _OnCDTimeStop.Invoke();
    }
}
