/*
 * Turns a fixed local moment into seconds left and raises the count-down's events from it, one
 * Step per frame. Start either prepares the thresholds through Initialize or, for an activity the
 * player has done, marks it to end on the next Step. The reports share Send, which borrows a free
 * requester until its request settles.
 */
#include "events/rewards/timed/CountDownActivity.h"

#include <algorithm>
#include <cstdio>

#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/data/Json.h"

using platform::Json;

std::time_t CountDownActivityProxy::ParseLocal(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    // The trailing %c catches text after the seconds: exactly six fields must be read, so
    // "1/1/2021 00:00" (five) and "1/1/2021 00:00:00x" (seven) both give 0.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &month, &day, &year, &hour, &minute, &second, &tail) != 6)
        return 0;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        return 0;
    std::tm at{};
    // std::tm counts years from 1900 and months from 0, so 1/1/2021 becomes year 121, month 0.
    at.tm_year = year - 1900;
    at.tm_mon = month - 1;
    at.tm_mday = day;
    at.tm_hour = hour;
    at.tm_min = minute;
    at.tm_sec = second;
    // -1 lets mktime work out whether daylight saving time applies at that moment.
    at.tm_isdst = -1;
    const std::time_t t = std::mktime(&at);
    return t == static_cast<std::time_t>(-1) ? 0 : t;
}

int32_t CountDownActivityProxy::SecondsLeft() const {
    // Negative once the moment has passed; clamped because the difference may not fit 32 bits.
    const std::time_t left = _futureDateTime - _now();
    return static_cast<int32_t>(std::clamp<std::time_t>(left, INT32_MIN, INT32_MAX));
}

void CountDownActivityProxy::Start() {
    if (PlayerProxy::IsExist()) {
        const auto& done = PlayerProxy::Instance()->Activity().activitys;
        if (std::find(done.begin(), done.end(), _activityType) != done.end()) {
            _skipToEnd = true;
            return;
        }
    }
    Initialize();
}

void CountDownActivityProxy::Initialize() {
    _futureDateTime = ParseLocal(_format);
    _curSec = SecondsLeft();
    _isOverCondition.assign(_conditiuonEvent.size(), false);
    // A threshold already reached counts as fired unless overConditionStart is set. With 100
    // seconds left, 120 is marked and 60 is not.
    for (size_t i = 0; i < _conditiuonEvent.size(); ++i)
        _isOverCondition[i] = _conditiuonEvent[i].condition >= _curSec && !_conditiuonEvent[i].overConditionStart;
}

void CountDownActivityProxy::Step() {
    if (timeOut) return;
    if (_skipToEnd) {
        timeOut = true;
        _OnEndEvent.Invoke();
        return;
    }
    const int32_t sec = SecondsLeft();
    // The end is checked before the thresholds: a jump from 70 seconds to 0 raises the end event
    // and skips a threshold of 60.
    if (sec < 1) {
        timeOut = true;
        _OnEndEvent.Invoke();
        return;
    }
    // Thresholds added since Initialize start as not yet fired.
    if (_isOverCondition.size() != _conditiuonEvent.size()) _isOverCondition.resize(_conditiuonEvent.size(), false);
    for (size_t i = 0; i < _conditiuonEvent.size(); ++i)
        if (_conditiuonEvent[i].condition >= sec && !_isOverCondition[i]) {
            _isOverCondition[i] = true;
            _conditiuonEvent[i]._OnConditionEvent.Invoke(sec);
        }
    if (sec != _curSec) _OnTimerEvent.Invoke(sec);
    _OnFormatEvent.Invoke(sec);
    _curSec = sec;
}

void CountDownActivityProxy::Send(bool join, int32_t count) {
    auto slot =
        std::find_if(_RpcPool.begin(), _RpcPool.end(), [](const RpcPool& p) { return !p.isWait && p._RpcRequester; });
    if (slot == _RpcPool.end()) return;  // every requester is waiting: the report is dropped
    const size_t at = static_cast<size_t>(slot - _RpcPool.begin());
    Json body{{"type", _activityType}};
    if (join)
        body["join"] = true;
    else
        body["count"] = count;
    // Taken before sending, so that a release during the call is not overwritten.
    slot->isWait = true;
    platform::Ref<CountDownActivityProxy> self = this;
    // The slot is found again by index, since the pool may have been resized meanwhile.
    auto done = [self, at] {
        if (self && at < self->_RpcPool.size()) self->_RpcPool[at].isWait = false;
    };
    RpcExchange::SendReleasing(
        slot->_RpcRequester.get(), kSendPath, "POST", body, Json(), [done](const Json&) { done(); },
        [done](const ErrorInfo&) { done(); }, done);
}

void CountDownActivityProxy::SendActivityJoin() {
    Send(true, 0);
}
void CountDownActivityProxy::SendActivityEvent() {
    Send(false, _curSec);
}
void CountDownActivityProxy::SendActivityFinish() {
    Send(false, 0);
}
