/*
 * Compares two rank lists kept in one saved record and plays the differences through the
 * championship view. SetChampionshipRankData fills both lists and releases the waiting ShowRoutine
 * through _isInitial, while SetCurrentGameId picks the game whose championships take part.
 * ShowRoutine opens the proxy for one changed championship at a time and goes on after its close
 * event; meanwhile the proxy's answer calls UpdateEventId to settle the stored rank.
 */
#include "social/championship/ChampionshipRankShowManager.h"

#include <algorithm>
#include <memory>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Time.h"
#include "social/championship/ChampionshipProxy.h"

using platform::Json;

namespace {

using RankEntry = ChampionshipRankShowManager::playerCompetitionRank;

// The first match wins. The pointer leads into the list, so it must not be kept across a change to
// that vector.
const RankEntry* ChampionshipRankFind(const std::vector<RankEntry>& list, const std::string& eventId) {
    for (const RankEntry& e : list) {
        if (e.eventId == eventId) return &e;
    }
    return nullptr;
}

RankEntry* ChampionshipRankFind(std::vector<RankEntry>& list, const std::string& eventId) {
    for (RankEntry& e : list) {
        if (e.eventId == eventId) return &e;
    }
    return nullptr;
}

}  // namespace

// ---- life cycle ----

void ChampionshipRankShowManager::Awake() {
    MonoSingleton::Awake();
    LoadData();
}

void ChampionshipRankShowManager::OnDestroy() {
    SaveData();
    MonoSingleton::OnDestroy();
}

void ChampionshipRankShowManager::OnApplicationPause(bool paused) {
    // A paused app may be ended by the system without OnDestroy, so the record is saved here too.
    if (paused) SaveData();
}

void ChampionshipRankShowManager::SaveData() {
    PlayerPrefsUtility::SaveData(_ChampionshipRankData, kSaveName);
}

void ChampionshipRankShowManager::LoadData() {
    PlayerPrefsUtility::LoadDataOverwrite(_ChampionshipRankData, kSaveName);
}

// ---- the record ----

void ChampionshipRankShowManager::SetChampionshipRankData(const Json& result) {
    if (const Json* list = SafeJsonRead::List(result, "playerCompetitionRank")) {
        std::vector<RankEntry> reported;
        for (const Json& entry : *list) {
            if (!entry.is_object()) continue;
            RankEntry rank;
            rank.eventId = SafeJsonRead::Text(entry, "eventId");
            if (const Json* games = SafeJsonRead::List(entry, "gameIdList")) {
                for (const Json& game : *games) {
                    if (game.is_string()) rank.gameIdList.push_back(game.get<std::string>());
                }
            }
            // A rank that is absent, null or no number counts as none.
            const std::optional<int32_t> value = AnswerValue::Read<int32_t>(entry, "rank");
            // Zero means no rank: ShowRoutine skips it as a new rank and replaces it with MaxRank
            // as an old one.
            rank.rank = value && *value >= 0 ? *value : 0;
            reported.push_back(std::move(rank));
        }
        std::vector<RankEntry>& stored = _ChampionshipRankData.oldPlayerCompetitionRanks;
        std::vector<RankEntry> merged;
        // With A at 50 and B at 20 stored, and A at 30 and C at 7 reported, the merged list holds
        // A at 50 and C at 7. Only A then differs from the reported ranks, so C causes no show.
        for (const RankEntry& old : stored) {
            if (ChampionshipRankFind(reported, old.eventId)) merged.push_back(old);
        }
        for (const RankEntry& fresh : reported) {
            if (!ChampionshipRankFind(stored, fresh.eventId)) merged.push_back(fresh);
        }
        // Moved only now, because both loops above search this list.
        _ChampionshipRankData.newPlayerCompetitionRanks = std::move(reported);
        stored = std::move(merged);
        SaveData();
    }
    // Set even without a list, so that ShowRoutine stops waiting and works with the loaded record.
    _isInitial = true;
}

void ChampionshipRankShowManager::SetCurrentGameId() {
    if (!PlayerProxy::IsExist()) return;
    const std::string gameId = PlayerProxy::Instance()->GetPlayerMachineInfo().GameId;
    // Outside a game, or in one that no stored championship counts, the earlier current game is
    // kept.
    if (gameId.empty()) return;
    for (const RankEntry& old : _ChampionshipRankData.oldPlayerCompetitionRanks) {
        if (std::find(old.gameIdList.begin(), old.gameIdList.end(), gameId) != old.gameIdList.end()) {
            _ChampionshipRankData.currentGameId = gameId;
            SaveData();
            return;
        }
    }
}

void ChampionshipRankShowManager::UpdateEventId(const std::string& eventId, int32_t newRank) {
    if (RankEntry* old = ChampionshipRankFind(_ChampionshipRankData.oldPlayerCompetitionRanks, eventId)) {
        old->rank = newRank;
    }
    SaveData();
}

std::vector<RankEntry> ChampionshipRankShowManager::GetCurrentGameIdData(const std::string& gameId,
                                                                         const std::vector<RankEntry>& inputDatas) {
    std::vector<RankEntry> out;
    for (const RankEntry& e : inputDatas) {
        if (std::find(e.gameIdList.begin(), e.gameIdList.end(), gameId) != e.gameIdList.end()) out.push_back(e);
    }
    return out;
}

#ifdef GLIX_TESTER_TOOLS
void ChampionshipRankShowManager::Test() {
    for (RankEntry& old : _ChampionshipRankData.oldPlayerCompetitionRanks) old.rank = 100;
}
#endif

// ---- the show ----

void ChampionshipRankShowManager::StartChampionshipRankShowManager(const std::vector<std::string>& awardIdList) {
    StartCoroutine(ShowRoutine(awardIdList));
}

// The ids are taken by value because the routine outlives the call that started it.
platform::Routine ChampionshipRankShowManager::ShowRoutine(std::vector<std::string> awardIdList) {
    // The lobby answer's ranks may never come (a failed answer): the wait is bounded.
    float waited = 0;
    while (!_isInitial && waited < _initialWaitSeconds) {
        co_await platform::NextFrame{};
        // Unscaled time keeps the bound working while the game's time scale is zero.
        waited += platform::Time::unscaledDeltaTime();
    }
    const std::string gameId = _ChampionshipRankData.currentGameId;
    if (_isInitial && !gameId.empty() && _ChampionshipProxy) {
        // The flag is shared because the listener can outlive this routine's frame. It is reset
        // before each championship, so an earlier close cannot end a later wait.
        auto closed = std::make_shared<bool>(false);
        platform::Ref<ChampionshipProxy> proxy = _ChampionshipProxy;
        const int listener = proxy->_OnCloseChampionshipProxyEvent.AddListener(this, [closed] { *closed = true; });
        // Both lists are copies, since UpdateEventId and SetChampionshipRankData can change the
        // stored ones while this routine is suspended.
        const std::vector<RankEntry> olds =
            GetCurrentGameIdData(gameId, _ChampionshipRankData.oldPlayerCompetitionRanks);
        const std::vector<RankEntry> news =
            GetCurrentGameIdData(gameId, _ChampionshipRankData.newPlayerCompetitionRanks);
        for (const RankEntry& old : olds) {
            *closed = false;
            const RankEntry* fresh = ChampionshipRankFind(news, old.eventId);
            if (!fresh || fresh->rank == old.rank || fresh->rank < 1) continue;
            // The stored rank stays as it was, so the change is still pending for a later show.
            if (std::find(awardIdList.begin(), awardIdList.end(), old.eventId) != awardIdList.end()) continue;
            int32_t oldRank = old.rank;
            // A change from no rank to 12 plays from 1020 to 12 with the default MaxRank. The
            // stored rank keeps MaxRank until an answer with the player's own entry replaces it.
            if (oldRank < 1) {
                oldRank = MaxRank;
                if (RankEntry* stored =
                        ChampionshipRankFind(_ChampionshipRankData.oldPlayerCompetitionRanks, old.eventId))
                    stored->rank = MaxRank;
            }
            if (!proxy) break;
            ChampionshipRpcData data;
            data.eventId = old.eventId;
            data.oldRank = oldRank;
            data.newRank = fresh->rank;
            proxy->Initialize(data);
            // Failed requests raise the close event too, and a destroyed proxy also ends the wait,
            // so neither leaves the routine hanging.
            co_await platform::WaitUntil{[closed, proxy] { return *closed || !proxy; }};
        }
        if (proxy) proxy->_OnCloseChampionshipProxyEvent.RemoveListener(listener);
    }
    // Raised also when the wait ran out or nothing changed, so callers can rely on it to continue.
    _OnChampionshipRankShowManagerEndEvent.Invoke();
}
