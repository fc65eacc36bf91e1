/*
 * Carries a championship request from Initialize to the events that deliver the parsed standings.
 * StartRequest numbers the request and starts a routine that sends it a frame later; the reply
 * comes back through OnAnswer or OnError, which check that number and _running before they act.
 * ReadMainData builds the record for the panels, while the raw answer goes on to the rank show. A
 * request that fails or cannot be sent ends in CloseChampionshipProxy; a successful one does not
 * call it.
 */
#include "social/championship/ChampionshipProxy.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/core/SceneObject.h"
#include "social/championship/ChampionshipRankShowManager.h"

using platform::Json;

// ---- requests ----

void ChampionshipProxy::Initialize(const ChampionshipRpcData& rpcData) {
    // The body is built a frame after the start, so data replaced within that frame is what gets
    // sent. Data replaced later reaches only OnAnswer, which takes the event id and both ranks
    // from here.
    _championshipRpcData = rpcData;
    if (!_running) StartRequest();
}

void ChampionshipProxy::Initialize(const std::string& teamId) {
    // Only the team changes: event, game, room and ranks stay from the last full Initialize, so a
    // championship must have been set before. UpdateChampionship sends the team again until a full
    // Initialize replaces it.
    _championshipRpcData.teamId = teamId;
    Initialize(_championshipRpcData);
}

void ChampionshipProxy::UpdateChampionship() {
    if (!_running) StartRequest();
}

void ChampionshipProxy::StopRpcCoroutine() {
    ShowLoading(false);
    // The serial is left as it is, so a late reply still matches it; the cleared _running is what
    // makes OnAnswer and OnError drop that reply.
    if (_Coroutine) StopCoroutine(_Coroutine);
    _Coroutine = {};
    _running = false;
}

Json ChampionshipProxy::RequestBody(const ChampionshipRpcData& data) {
    Json body = Json::object();
    body["eventId"] = data.eventId;
    if (!data.gameId.empty()) body["gameId"] = data.gameId;
    // Room 0 is sent; only a negative room, such as the default -1, is left out.
    if (data.room >= 0) body["room"] = data.room;
    if (!data.teamId.empty()) body["teamId"] = data.teamId;
    return body;
}

void ChampionshipProxy::StartRequest() {
    // Set before the coroutine starts, so that an Initialize reached during the start cannot
    // launch a second request.
    _running = true;
    const uint64_t serial = ++_serial;
    _Coroutine = StartCoroutine(RequestRoutine(serial));
    // A proxy whose object is inactive cannot run the routine: nothing is sent.
    if (!_Coroutine && _serial == serial && _running) {
        // Cleared before the close event, so a listener that calls Initialize gets a new request.
        // The tests above skip this when the routine has already ended by itself or another start
        // has taken over.
        _running = false;
        CloseChampionshipProxy();
    }
}

platform::Routine ChampionshipProxy::RequestRoutine(uint64_t serial) {
    ShowLoading(true);
    co_await platform::NextFrame{};
    if (!_rpcRequester) {
        Debug::LogError("ChampionshipProxy: no requester");
        ShowLoading(false);
        _running = false;
        CloseChampionshipProxy();
        co_return;
    }
    // The callbacks test this reference because a reply can arrive after the component is gone.
    // Should the last callback follow an answer already handled, OnError finds _running false and
    // does nothing.
    platform::Ref<ChampionshipProxy> self(this);
    RpcExchange::SendReleasing(
        _rpcRequester.get(), kGetRankPath, "POST", RequestBody(_championshipRpcData), Json(),
        [self, serial](const Json& answer) {
            if (self) self->OnAnswer(serial, answer);
        },
        [self, serial](const ErrorInfo& error) {
            if (self) self->OnError(serial, error);
        },
        [self, serial] {
            // refused or settled without an answer: taken as an error without a message
            if (self) self->OnError(serial, ErrorInfo{});
        });
}

void ChampionshipProxy::ShowLoading(bool show) {
    if (_LoadingWaitPanel) _LoadingWaitPanel->SetActive(show);
}

// ---- answers ----

std::optional<ChampionshipPlayerData> ChampionshipProxy::ReadPlayerData(const Json& entry) {
    using namespace SafeJsonRead;
    // For example, a rank of 3 with an "lv" of "x" gives no player, while an entry without any
    // numbers gives one with rank 0.
    ChampionshipPlayerData player;
    // A player is read whole or not at all: a number it names must read (one it leaves out keeps the
    // record's own).
    if (!AnswerValue::ReadOr(entry, "rank", player.rank, player.rank) ||
        !AnswerValue::ReadOr(entry, "lv", player.lv, player.lv) ||
        !AnswerValue::ReadOr(entry, "score", player.score, player.score) ||
        !AnswerValue::ReadOr(entry, "currentScore", player.threshold, player.threshold))
        return std::nullopt;
    player.nickname = Text(entry, "nickname");
    player.uid = Text(entry, "uid");
    player.locate = Text(entry, "countryCode");
    player.avatar = Text(entry, "avatar");
    player.team = Text(entry, "team");
    player.qualified = Flag(entry, "qualified");
    return player;
}

namespace {

// Skipped entries leave no gap, so an index in the result can differ from the index in the answer;
// a player's place is its rank field.
std::vector<ChampionshipPlayerData> ChampionshipPlayersOf(const Json& answer, const char* key) {
    std::vector<ChampionshipPlayerData> players;
    if (const Json* list = SafeJsonRead::List(answer, key)) {
        for (const Json& entry : *list) {
            if (!entry.is_object()) continue;
            if (std::optional<ChampionshipPlayerData> player = ChampionshipProxy::ReadPlayerData(entry))
                players.push_back(std::move(*player));
        }
    }
    return players;
}

}  // namespace

ChampionshipMainData ChampionshipProxy::ReadMainData(const Json& answer) {
    using namespace SafeJsonRead;
    ChampionshipMainData main;
    main.message = Text(answer, "message");
    main.slogan = Text(answer, "slogan");
    main.detailImgUrl = Text(answer, "detailImgUrl");
    // a number the answer leaves out, or that does not read, keeps the record's own
    AnswerValue::Keep(answer, "totalReward", main.totalReward);
    AnswerValue::Keep(answer, "endRemaining", main.endRemaining);
    AnswerValue::Keep(answer, "beginRemaining", main.beginRemaining);
    main.status = Text(answer, "status");
    AnswerValue::Keep(answer, "startTime", main.startTime);
    AnswerValue::Keep(answer, "endTime", main.endTime);

    // The page repeats the times read above, so this block has to come after them. The room and
    // game lists lie at the top level of the answer, yet they are read only when "detail" is an
    // object.
    if (const Json* detail = SafeJsonRead::Object(answer, "detail")) {
        ChampionshipDetalData& page = main.championshipDetalData;
        page.title = Text(*detail, "title");
        page.info = Text(*detail, "info");
        page.info2 = Text(*detail, "info2");
        page.imgUrl = Text(*detail, "imgUrl");
        page.participate = Text(*detail, "participate");
        page.startTime = main.startTime;
        page.endTime = main.endTime;
        // Rooms that do not read as numbers, and game ids that are no texts, are left out.
        if (const Json* rooms = List(answer, "roomIdList")) {
            for (const Json& room : *rooms) {
                const std::optional<int32_t> value = AnswerValue::Of<int32_t>(room);
                if (value && *value >= 0) page.roomList.push_back(*value);
            }
        }
        if (const Json* games = List(answer, "gameIdList")) {
            for (const Json& game : *games) {
                if (game.is_string()) page.gameList.push_back(game.get<std::string>());
            }
        }
    }

    main.playerDatas = ChampionshipPlayersOf(answer, "data");
    // the player's own entry, when it reads whole
    if (const Json* self = SafeJsonRead::Object(answer, "playerData")) {
        // An unreadable "count" drops the own entry just as an unreadable rank does. selfData then
        // stays empty and OnAnswer leaves the stored rank alone.
        std::optional<ChampionshipPlayerData> own = ReadPlayerData(*self);
        if (own && AnswerValue::ReadOr(*self, "count", own->count, own->count)) {
            AnswerValue::Keep(answer, "spinThreshold", own->spinThreshold);
            main.selfData = std::move(own);
        }
    }

    if (const Json* teams = List(answer, "teamInfo")) {
        for (const Json& entry : *teams) {
            if (!entry.is_object()) continue;
            ChampionshipTeamInfo team;
            team.id = Text(entry, "id");
            team.name = Text(entry, "name");
            team.current = Flag(entry, "current");
            team.crown = Flag(entry, "crown");
            team.totalScore = Text(entry, "totalScore");
            // Copied before the move below takes the team's strings away.
            if (team.current) main.isSearchTeamInfo = team;
            main.teamInfo.push_back(std::move(team));
        }
    }
    if (const Json* tops = List(answer, "teamTop3")) {
        for (const Json& entry : *tops) {
            if (!entry.is_object()) continue;
            ChampionshipTeamTop3 top;
            top.id = Text(entry, "id");
            top.rankList = ChampionshipPlayersOf(entry, "rankList");
            main.teamTop3.push_back(std::move(top));
        }
    }
    return main;
}

void ChampionshipProxy::OnAnswer(uint64_t serial, const Json& answer) {
    // Returns before touching the loading panel, which by now belongs to the newer request.
    if (serial != _serial) return;  // an answer of a request stopped before this one started
    ShowLoading(false);
    if (!_running) return;  // stopped: the answer is dropped
    ChampionshipMainData main = ReadMainData(answer);
    if (main.selfData && ChampionshipRankShowManager::IsExist()) {
        // The stored rank moves on before the events are raised. The animation keeps its start,
        // since that comes from the request data: with an oldRank of 50 and an answered rank of
        // 30, the record holds 30 while the show still runs from 50.
        ChampionshipRankShowManager::Instance()->UpdateEventId(_championshipRpcData.eventId, main.selfData->rank);
    }
    // The lists choose the event: no teams, teams without top players, or both. They are tested
    // after reading, so a "teamInfo" holding no objects counts as no teams.
    if (main.teamInfo.empty()) {
        _OnSelfChampionshipMainDataEvent.Invoke(main);
    } else if (main.teamTop3.empty()) {
        _OnTeamRankLayoutEvent.Invoke(main);
    } else {
        _OnTeamChampionshipMainDataEvent.Invoke(main);
    }
    _ChampionshipRankShowPlayerEvent.Invoke(answer, _championshipRpcData.oldRank, _championshipRpcData.newRank);
    _running = false;
}

void ChampionshipProxy::OnError(uint64_t serial, const ErrorInfo& error) {
    if (serial != _serial || !_running) return;
    ShowLoading(false);
    Debug::Log("ChampionshipProxy: " + error.Code + " " + error.Message);
    // Cleared before the close event, so that the rank show's next Initialize starts a request
    // instead of only replacing the data.
    _running = false;
    CloseChampionshipProxy();
}

// ---- what the panels ask for ----

void ChampionshipProxy::OnJoinGame(const std::string& gameId, int32_t room) {
    _OnJoinGameEvent.Invoke(gameId + "/" + std::to_string(room));
}

std::string ChampionshipProxy::Location() const {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().GameId : std::string();
}
