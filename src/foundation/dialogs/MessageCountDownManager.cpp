#include "foundation/dialogs/MessageCountDownManager.h"

#include <algorithm>
#include <limits>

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
    int64_t left = it->second - UTC::GetUtcTimeStamp();
    // A stored end time far ahead still reports as many seconds as the widgets can take.
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::numeric_limits<int32_t>::max()));
}

void MessageCountDownManager::GetCountDownTime(const std::string& type) {
    int32_t left = GetCountDownTimeInPrep(type);
    if (left != 0) {
        _OnCDTimeSet.Invoke(left);
    } else {
        _OnCDTimeStop.Invoke();
    }
}
