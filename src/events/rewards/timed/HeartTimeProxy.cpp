/*
 * Asks the server for the running heart times, keeps the latest list and hands it on by event. The
 * Recv and Click calls share one request and differ in the event that gets the answer; if the
 * requester is busy, a coroutine holds the request back for a limited time. Answers and real-time
 * pushes both replace the contents of _HeartTimeMain, which the lookups and the longest wait are
 * read from.
 */
#include "events/rewards/timed/HeartTimeProxy.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Time.h"

using platform::Json;

namespace {

// A whole number of the answer as a 32-bit integer; absent, null, not a whole number or outside 32 bits
// gives 0 (a count-down of nonsense is no count-down).
int32_t HeartTimeInt(const Json& item, const char* key) {
    auto it = item.find(key);
    if (it == item.end() || !it->is_number()) return 0;
    // a fraction that is not whole is no count; Of refuses one beyond 32 bits or not finite
    const std::optional<double> number = AnswerValue::Of<double>(*it);
    // 12.5 differs from its whole part 12 and gives 0; a number sent as text, such as "30", has
    // already given 0 above.
    if (!number || *number != std::trunc(*number)) return 0;
    return AnswerValue::Of<int32_t>(*it).value_or(0);
}

std::string HeartTimeText(const Json& item, const char* key) {
    auto it = item.find(key);
    if (it == item.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    // An id sent as the number 1001 becomes "1001" and so compares equal to one sent as text.
    // Fractions, booleans and objects give an empty text.
    if (it->is_number_integer()) return it->dump();
    return {};
}

HeartTimeList HeartTimeEntry(const Json& item) {
    HeartTimeList entry;
    entry.room = HeartTimeInt(item, "room");
    entry.gameId = HeartTimeText(item, "gameId");
    entry.maxDiamond = HeartTimeInt(item, "maxDiamond");
    entry.remaining = HeartTimeInt(item, "remaining");
    entry.totalSecond = HeartTimeInt(item, "totalSecond");
    return entry;
}

}  // namespace

// ---- requests ----

void HeartTimeProxy::rpcGetHeartTimeList(RunEvent runEvent) {
    if (!_RpcRequester) {
        Debug::LogError("HeartTimeProxy: no requester for the heart-time list");
        return;
    }
    // A busy requester would lose the request, so it is handed to the coroutine instead of being
    // sent now.
    if (_RpcRequester->WouldDropRequest()) {
        StartCoroutine(SendWhenFree(std::move(runEvent)));
        return;
    }
    SendHeartTimeList(std::move(runEvent));
}

platform::Routine HeartTimeProxy::SendWhenFree(RunEvent runEvent) {
    float waited = 0;
    // The requester is tested again after each frame because it may go away during the wait.
    // Unscaled time keeps the limit independent of the game's time scale.
    while (_RpcRequester && _RpcRequester->WouldDropRequest() && waited < kBusyWaitSeconds) {
        co_await platform::NextFrame{};
        waited += platform::Time::unscaledDeltaTime();
    }
    if (!_RpcRequester) co_return;
    // Asks the requester again rather than looking at the time, so one that came free in the last
    // frame still gets the request. On giving up, runEvent is not called.
    if (_RpcRequester->WouldDropRequest()) {
        Debug::LogWarning("HeartTimeProxy: the requester stayed busy; the heart-time list was not asked for");
        co_return;
    }
    SendHeartTimeList(std::move(runEvent));
}

void HeartTimeProxy::SendHeartTimeList(RunEvent runEvent) {
    Json query = Json::object();
    query["room"] = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
    platform::Ref<HeartTimeProxy> self = this;
    _RpcRequester->Request(
        kListPath, "GET", Json(), query,
        [self, runEvent](const Json& answer) {
            // The answer may come after this component is gone, hence the test. It also covers the
            // callbacks below, which hold a plain this and are run from SetHeartTimeList.
            if (self) self->SetHeartTimeList(answer, runEvent);
        },
        [](const ErrorInfo& error) {
            // A failed request only shows its message: the list stays as it was and runEvent is
            // not called.
            if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(error.Message);
        });
}

void HeartTimeProxy::RecvInitialize() {
    rpcGetHeartTimeList([this](const HeartTimeMain& m) { _OnRecvEvent.Invoke(m); });
}
void HeartTimeProxy::ClickInitialize() {
    rpcGetHeartTimeList([this](const HeartTimeMain& m) { _OnClickEvent.Invoke(m); });
}
void HeartTimeProxy::RecvInitializeInGame() {
    rpcGetHeartTimeList([this](const HeartTimeMain& m) { _OnRecvInGameEvent.Invoke(m); });
}
void HeartTimeProxy::ClickInitializeInGame() {
    rpcGetHeartTimeList([this](const HeartTimeMain& m) { _OnClickInGameEvent.Invoke(m); });
}

// ---- answers and pushes ----

void HeartTimeProxy::SetHeartTimeList(const Json& answer, const RunEvent& runEvent) {
    // Cleared before the answer is looked at, so an unusable answer leaves an empty list and not
    // the old one.
    _HeartTimeMain.heartTimeList.clear();
    _HeartTimeMain.message.clear();
    if (!answer.is_object()) return;
    if (auto m = answer.find("message"); m != answer.end() && m->is_string()) _HeartTimeMain.message = *m;
    auto data = answer.find("data");
    // A missing or null "data" ends here without a callback, while an empty array goes on and
    // tells the caller that nothing is running.
    if (data == answer.end() || data->is_null()) return;
    if (data->is_array()) {
        for (const auto& item : *data) {
            if (!item.is_object()) continue;
            HeartTimeList entry = HeartTimeEntry(item);
            // 0 stands both for a time that has run out and for one HeartTimeInt could not read;
            // neither is worth a row.
            if (entry.remaining == 0) continue;
            _HeartTimeMain.heartTimeList.push_back(std::move(entry));
        }
    }
    if (runEvent) runEvent(_HeartTimeMain);
    // Sent after the callback, with the longest time: entries of 100 and 300 seconds give 300, an
    // empty list gives 0.
    _OnRemainTimeEvent.Invoke(GetMaxWaitTime());
}

void HeartTimeProxy::RecvRealTimeHeartTimeList(const HeartTimeList& list) {
    // The pushed entry becomes the whole list until the next answer. The argument must not refer
    // to an entry of _HeartTimeMain, since that is cleared before the copy is made.
    _HeartTimeMain.heartTimeList.clear();
    _HeartTimeMain.heartTimeList.push_back(list);
    _OnRealTimeEvent.Invoke(_HeartTimeMain);
}

// ---- the list ----

void HeartTimeProxy::HeartTimeStop(const HeartTimeList& htData) {
    auto& list = _HeartTimeMain.heartTimeList;
    // All five fields must agree, so a newer heart time of the same game and room is not removed
    // by an old row. This needs htData as it was received, with remaining not counted down.
    // Without a match nothing changes.
    auto it = std::find_if(list.begin(), list.end(), [&htData](const HeartTimeList& e) {
        return e.room == htData.room && e.gameId == htData.gameId && e.remaining == htData.remaining &&
               e.totalSecond == htData.totalSecond && e.maxDiamond == htData.maxDiamond;
    });
    if (it != list.end()) list.erase(it);
}

void HeartTimeProxy::CheckHeartBtnShow(const HeartTimeMain& htMain) {
    _OnHeartTimeUIEvent.Invoke(!htMain.heartTimeList.empty());
}

int32_t HeartTimeProxy::GetMaxWaitTime() const {
    int32_t most = 0;
    for (const auto& e : _HeartTimeMain.heartTimeList) most = std::max(most, e.remaining);
    return most;
}

// The pointer leads into the stored list and is good only until that list changes; use it at once
// and do not keep it.
const HeartTimeList* HeartTimeProxy::FindEntry(const std::string& gameId, int32_t room) const {
    for (const auto& e : _HeartTimeMain.heartTimeList) {
        if (e.gameId == gameId && e.room == room) return &e;
    }
    return nullptr;
}

bool HeartTimeProxy::IsHeartTime(const std::string& gameId, int32_t room) const {
    // An entry that came without a gameId is stored with an empty one, so an empty search could
    // match it; it is refused first.
    return !gameId.empty() && FindEntry(gameId, room) != nullptr;
}

#ifdef GLIX_TESTER_TOOLS
void HeartTimeProxy::TestHeartTimeCode() {
    // Fills the list by hand and raises the event of RecvInitialize, with no request.
    // SetHeartTimeList is passed by, so neither its filter for a time of 0 nor _OnRemainTimeEvent
    // takes part.
    _HeartTimeMain.heartTimeList = {HeartTimeList{0, "1001", 100, 200, 0}};
    _HeartTimeMain.message = "TestCode ...";
    _OnRecvEvent.Invoke(_HeartTimeMain);
}
#endif
