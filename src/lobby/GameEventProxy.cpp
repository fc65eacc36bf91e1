/*
 * Fetches the event list, parses it into GameEventData entries and raises the open or close event
 * for the competition entrance. Send lets one request run at a time, guarded by _Coroutine, and
 * hands the answer to OnAnswer, which parses through BuildList. Parsing is all or nothing, so a
 * bad entry leaves the held list as it was. However a request ends, _IsGetEventListDone becomes
 * true and _Coroutine false, because other code waits on the first and the next request needs the
 * second.
 */
#include "lobby/GameEventProxy.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"

namespace {

// A member present and not null.
bool GameEventHas(const platform::Json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && !it->is_null();
}

// Parses one entry; none means a wrong shape, which makes BuildList reject the whole answer. The
// games are gathered first and then copied to each room named, so "gameList" has to be read before
// "roomList".
std::optional<GameEventData> GameEventEntry(const platform::Json& e, int32_t rooms,
                                            const std::vector<std::string>& onlineGames) {
    if (!e.is_object()) return std::nullopt;
    GameEventData d;
    // An absent member takes the default given here, while a value of the wrong type, such as the
    // text "soon" for startTime, ends the chain and rejects the entry.
    bool ok = AnswerValue::ReadOr<std::string>(e, "eventId", "", d.eventId) &&
              AnswerValue::ReadOr<std::string>(e, "title", "", d.title) &&
              AnswerValue::ReadOr<int64_t>(e, "startTime", -1, d.startTime) &&
              AnswerValue::ReadOr<int64_t>(e, "endTime", -1, d.endTime) &&
              AnswerValue::ReadOr<std::string>(e, "slogan", "", d.slogan) &&
              AnswerValue::ReadOr<std::string>(e, "status", "", d.status) &&
              AnswerValue::ReadOr<double>(e, "totalReward", 0, d.totalReward) &&
              AnswerValue::ReadOr<int32_t>(e, "EndRemaining", 0, d.EndRemaining) &&
              AnswerValue::ReadOr<int32_t>(e, "beginRemaining", 0, d.beginRemaining) &&
              AnswerValue::ReadOr<int32_t>(e, "type", -1, d.type) &&
              AnswerValue::ReadOr<std::string>(e, "imgUrl", "", d.imgUrl) &&
              AnswerValue::ReadOr<std::string>(e, "icon", "", d.icon);
    if (!ok) return std::nullopt;
    auto detail = e.find("detail");
    // A detail that is absent, null, empty or no object is passed over and its four texts stay
    // empty.
    if (detail != e.end() && detail->is_object() && !detail->empty()) {
        ok = AnswerValue::ReadOr<std::string>(*detail, "info", "", d._GameEventDetail.info) &&
             AnswerValue::ReadOr<std::string>(*detail, "price", "", d._GameEventDetail.price) &&
             AnswerValue::ReadOr<std::string>(*detail, "imgUrl", "", d._GameEventDetail.imgUrl) &&
             AnswerValue::ReadOr<std::string>(*detail, "subTitle", "", d._GameEventDetail.subTitle);
        if (!ok) return std::nullopt;
    }
    // Every room gets a slot even without games, so the list can be indexed by room. A negative
    // count is taken as 0, as the cast to size_t would turn it into a huge size.
    d._GameLists.assign(static_cast<size_t>(rooms > 0 ? rooms : 0), GameLists{});
    std::vector<std::string> games;
    if (GameEventHas(e, "gameList")) {
        const platform::Json& list = e["gameList"];
        // The text itself is not compared: whatever it says, it stands for the online games set on
        // the proxy at this moment.
        if (list.is_string()) {
            games = onlineGames;
        } else if (list.is_array()) {
            for (const platform::Json& g : list) {
                // Ids may come as texts or integers and are held as texts; one entry of another
                // kind rejects the event.
                if (g.is_string())
                    games.push_back(g.get<std::string>());
                else if (g.is_number_integer())
                    games.push_back(AnswerValueNumberText(g));
                else
                    return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    if (GameEventHas(e, "roomList")) {
        const platform::Json& list = e["roomList"];
        if (!list.is_array()) return std::nullopt;
        for (const platform::Json& r : list) {
            if (!r.is_number_integer()) return std::nullopt;
            const std::optional<int64_t> room = AnswerValue::Of<int64_t>(r);
            // a room the lobby does not have is skipped, never indexed past the list
            if (!room || *room < 0 || *room >= static_cast<int64_t>(d._GameLists.size())) continue;
            // Appends, so a room named twice holds the games twice: games {"a"} with rooms [1, 1]
            // give room 1 {"a", "a"}.
            auto& ids = d._GameLists[static_cast<size_t>(*room)].GameID;
            ids.insert(ids.end(), games.begin(), games.end());
        }
    }
    return d;
}

}  // namespace

// The done flag drops before the request, so waiters hold until the new answer. If a request
// already runs, no second one goes out and the running one fills the list.
void GameEventProxy::ResetEventList() {
    _IsGetEventListDone = false;
    _GameEventDataList.clear();
    GetEventRequest();
}

void GameEventProxy::Send(bool initial) {
    if (_Coroutine || !_RpcRequester) return;
    // Set before the request starts, so that a callback clearing it has the last word.
    _Coroutine = true;
    platform::Ref<GameEventProxy> self = this;
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kEventListPath, "GET", platform::Json(), platform::Json(),
        [self, initial](const platform::Json& answer) {
            if (self) self->OnAnswer(answer, initial);
        },
        [self](const ErrorInfo&) {
            if (!self) return;
            self->_IsGetEventListDone = true;
            self->_Coroutine = false;
        },
        // refused or settled without an answer (or the answer's handling failed partway): the list is kept,
        // what waits for it goes on, and the next ask goes out
        [self] {
            if (!self) return;
            self->_IsGetEventListDone = true;
            self->_Coroutine = false;
        });
}

std::optional<std::vector<GameEventData>> GameEventProxy::BuildList(const platform::Json& answer) const {
    if (!answer.is_object()) return std::nullopt;
    auto data = answer.find("data");
    // No data is a valid empty list, unlike none, which tells the callers to keep what they hold.
    if (data == answer.end() || data->is_null()) return std::vector<GameEventData>{};
    if (!data->is_array()) return std::nullopt;
    std::vector<GameEventData> list;
    for (const platform::Json& e : *data) {
        std::optional<GameEventData> entry = GameEventEntry(e, BetLevelLength, _OnlineGame);
        if (!entry) return std::nullopt;
        list.push_back(std::move(*entry));
    }
    return list;
}

void GameEventProxy::AnalyzeApiData(const platform::Json& result) {
    std::optional<std::vector<GameEventData>> list = BuildList(result);
    if (!list) {
        Debug::LogError("GameEventProxy: an event list of the wrong shape; the list is kept");
        return;
    }
    _GameEventDataList = std::move(*list);
    if (_GameEventDataList.empty())
        _OnCloseCompetitionEvent.Invoke();
    else
        _OnOpenCompetitionEvent.Invoke();
}

// Differs from AnalyzeApiData in that an empty list closes the entrance on the initial request
// alone; a later empty one raises the open event. The event goes out before the new list is
// stored, so a listener reading the list then still sees the previous one.
void GameEventProxy::OnAnswer(const platform::Json& answer, bool initial) {
    std::optional<std::vector<GameEventData>> list = BuildList(answer);
    if (list) {
        if (!list->empty() || !initial)
            _OnOpenCompetitionEvent.Invoke();
        else
            _OnCloseCompetitionEvent.Invoke();
        _GameEventDataList = std::move(*list);
    } else {
        Debug::LogError("GameEventProxy: an event list of the wrong shape; the list is kept");
    }
    // Reached for a wrong shape too, so that waiters go on with the kept list.
    _IsGetEventListDone = true;
    _Coroutine = false;
}
