/*
 * Runs a multiplier pick as one coroutine whose steps are driven from outside: Select answers the
 * first wait and EndWait the two after it. Play takes the multiplier from the spin record or from
 * _times and announces each stage by an event. ReconnectScoreExit writes the multiplier of a
 * restored roll back into that record, where a later Play can find it.
 */
#include "titles/small/ScoreTimesSelectPlayer.h"

#include <algorithm>
#include <functional>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace {

// The limit counts from this call, not from the first check. done() is asked before the clock, so
// a condition met at the deadline logs nothing. `what` is kept as a bare pointer and must outlive
// the wait, as a literal does.
platform::WaitUntil ScoreTimesBoundedWait(std::function<bool()> done, const char* what) {
    const double limit = platform::Time::time() + ScoreTimesSelectPlayer::kScoreTimesWaitLimit;
    return platform::WaitUntil{[done = std::move(done), limit, what] {
        if (done()) return true;
        if (platform::Time::time() < limit) return false;
        Debug::LogError(std::string("[ScoreTimesSelectPlayer] gave up waiting for ") + what);
        return true;
    }};
}

std::shared_ptr<SlotModule::SlotModule_SlotsResponse> ScoreTimesRecord() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
}

}  // namespace

void ScoreTimesSelectPlayer::Play() {
    StartCoroutine(PickRoutine());
}

platform::Routine ScoreTimesSelectPlayer::PickRoutine() {
    if (_getMultiByResponse) {
        const auto record = ScoreTimesRecord();
        if (record && !record->SCRIPT_DATA_ST.empty()) _times = record->SCRIPT_DATA_ST.front().multi;
    }
    _OnPlay.Invoke();
    _wait = true;
    _OnWaitSelect.Invoke();
    _select = -1;
    co_await ScoreTimesBoundedWait([this] { return _select >= 0; }, "a box");
    // an untouched pick or a box outside the boxes falls to the first box
    const int32_t boxes = static_cast<int32_t>(_OnTimesEvents.size());
    const int32_t chosen = _select >= 0 && _select < boxes ? _select : 0;
    // Raised before the event, so that an EndWait called by a listener during it still counts;
    // raised after, it would be lost and the wait would run to its limit.
    _wait = true;
    if (chosen < boxes) _OnTimesEvents[chosen].Invoke(_times);
    std::vector<int32_t> others;
    // Each value equal to the won one is dropped: {2, 3, 5} with 3 won leaves {2, 5}.
    for (int32_t v : _scoreTimes)
        if (v != _times) others.push_back(v);
    for (size_t i = others.size(); i > 1; --i)
        std::swap(others[i - 1], others[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(i)))]);
    const std::string text = std::to_string(_times);
    _OnGetScoreTimes.Invoke(text);
    co_await ScoreTimesBoundedWait([this] { return !_wait; }, "the reveal");
    _wait = true;
    _OnScoreTimes.Invoke(text);
    size_t next = 0;
    for (int32_t box = 0; box < boxes; ++box) {
        if (box == chosen) continue;
        // Boxes left over when the values run out get no event.
        if (next < others.size()) _OnTimesEvents[box].Invoke(others[next]);
        ++next;
    }
    co_await ScoreTimesBoundedWait([this] { return !_wait; }, "the other boxes");
    co_await platform::WaitForSeconds{_endDelay};
    _OnStop.Invoke();
}

void ScoreTimesSelectPlayer::ReconnectScoreExit(const platform::Json& lastRoll) {
    if (!lastRoll.is_object() || !lastRoll.contains("reel") || !lastRoll["reel"].is_object()) return;
    const platform::Json& reel = lastRoll["reel"];
    if (!reel.contains("script") || !reel["script"].is_array()) return;
    const platform::Json& script = reel["script"];
    // An empty script stores 0; a last entry without a usable number stores -1.
    int32_t multi = 0;
    if (!script.empty()) {
        const platform::Json& last = script.back();
        multi = last.is_object() && last.contains("multi") && last["multi"].is_number()
                    ? AnswerValue::Of<int32_t>(last["multi"]).value_or(-1)
                    : -1;
    }
    const auto record = ScoreTimesRecord();
    if (record) {
        SlotModule::SCRIPT_DATA_ST entry;
        entry.multi = multi;
        record->SCRIPT_DATA_ST = {entry};
    }
    if (GameProxy::IsExist() &&
        GameProxy::Instance()->FreeGameCurrentCount() < GameProxy::Instance()->FreeGameTotalCount()) {
        _OnScoreTimes.Invoke(std::to_string(multi));
        _ReconnectScoreExit.Invoke();
    }
}
