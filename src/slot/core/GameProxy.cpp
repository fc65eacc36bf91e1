/*
 * Moves one slot game's state between memory and the player prefs and turns what was restored into
 * events for the scene. Awake settles the game id before it loads, because the id is part of the
 * storage keys; a pause or the destruction writes the records back. SlotModule_Initialize works on
 * that loaded state: it raises the counters, then the win total, then the events picked by the
 * engine's slot type and the flags of the held results. The clean-up methods empty the state in
 * memory, while CleanSpecGameData overwrites the stored records of a game.
 */
#include "slot/core/GameProxy.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/core/UTC.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/text/NumberFormat.h"
#include "slot/core/GameProxyStorage.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotsMachine.h"

namespace {

using SlotModule::SlotModule_SlotsResponse;

// A stored result: its record, or null when it is absent.
template <class R>
platform::Json GameProxyStoredResult(const std::shared_ptr<R>& result) {
    // Null is written rather than leaving the key out, because GameProxyLoadResult reads a missing
    // key as "keep" and a null as "clear".
    return result ? platform::ToJson(*result) : platform::Json(nullptr);
}

// A stored member over the held result: null makes it absent, an object a new result read from it,
// anything else (or no member) keeps what is held.
template <class R>
void GameProxyLoadResult(const platform::Json& stored, const char* key, std::shared_ptr<R>& into) {
    auto it = stored.find(key);
    if (it == stored.end()) return;
    if (it->is_null()) {
        into.reset();
    } else if (it->is_object()) {
        // A fresh object is filled and then swapped in, so nothing of the earlier result shows
        // through and code that still shares the old one does not see it change.
        auto read = std::make_shared<R>();
        platform::FromJsonOverwrite(*it, *read);
        into = std::move(read);
    }
}

// These keys must match the ones LoadGameRecords looks up; a key renamed on one side only would
// read as missing.
platform::Json GameProxyStoredResults(const GameProxy::SlotModule_ResponseData& data) {
    platform::Json out = platform::Json::object();
    out["Response"] = GameProxyStoredResult(data.Response);
    out["FreeGameResponse"] = GameProxyStoredResult(data.FreeGameResponse);
    out["BonusGameResponse"] = GameProxyStoredResult(data.BonusGameResponse);
    return out;
}

// None makes SlotModule_Initialize raise no idle, replay or feature event, and makes
// GetInitialChipPoolFrame show just the main result's CurrentScore.
SlotModule::SlotType GameProxySlotType() {
    return RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->GameSlotType() : SlotModule::SlotType::None;
}

}  // namespace

GameProxy::GameProxy() = default;

// ---- life cycle ----

void GameProxy::Awake() {
    MonoSingleton::Awake();
    _isWaitRpcEnd = false;
    // The machine's id wins even over an id already set; a preset id is kept only when the machine
    // gives none, and the active scene's name is the last resort.
    if (SlotsMachine::IsExist() && SlotsMachine::Instance() && !SlotsMachine::Instance()->GameId().empty()) {
        _GameId = SlotsMachine::Instance()->GameId();
    } else if (_GameId.empty()) {
        if (platform::Scene* active = platform::SceneManager::GetActiveScene()) _GameId = active->name();
    }
    LoadData();
    // the spin records and the loading data are kept with the game's records, or no one would keep them
    Load();
}

void GameProxy::OnDestroy() {
    // A repeated call skips the write, so the state is stored once per object.
    if (!destroyed_) {
        SaveData();
        Save();
    }
    destroyed_ = true;
    MonoSingleton::OnDestroy();
}

void GameProxy::OnApplicationPause(bool paused) {
    if (!paused) return;
    SaveData();
    Save();
}

// ---- storage ----

void GameProxy::LoadGameRecords(const std::string& gameId, GameData& data, SlotModule_ResponseData& results) {
    PlayerPrefsUtility::LoadDataOverwrite(data, gameId);
    // Counters and results are separate records, so one can be missing without affecting the
    // other.
    if (auto stored = PlayerPrefsUtility::LoadData<platform::Json>(ResponseDataKey(gameId));
        stored && stored->is_object()) {
        GameProxyLoadResult(*stored, "Response", results.Response);
        GameProxyLoadResult(*stored, "FreeGameResponse", results.FreeGameResponse);
        GameProxyLoadResult(*stored, "BonusGameResponse", results.BonusGameResponse);
    }
}

void GameProxy::SaveGameRecords(const std::string& gameId, const GameData& data,
                                const SlotModule_ResponseData& results) {
    PlayerPrefsUtility::SaveData(data, gameId);
    PlayerPrefsUtility::SaveData(GameProxyStoredResults(results), ResponseDataKey(gameId));
}

void GameProxy::SaveData() {
    // Listeners run before the write, so values they set on this object still reach the stored
    // records.
    GameProxySave.Invoke();
    if (NeedSaveResponsePlayerPrefsUtility) {
        SaveGameRecords(_GameId, _GameData, _SlotModule_ResponseData);
        return;
    }
    PlayerPrefsUtility::SaveData(_GameData, _GameId);
}

void GameProxy::LoadData() {
    GameProxyLoad.Invoke();
    // The counters start from defaults, so a game without a record does not inherit those of the
    // id loaded before. GameProxyLoad has already been raised, so counters set by its listeners
    // are discarded here.
    _GameData = GameData{};
    if (NeedSaveResponsePlayerPrefsUtility) {
        LoadGameRecords(_GameId, _GameData, _SlotModule_ResponseData);
        return;
    }
    PlayerPrefsUtility::LoadDataOverwrite(_GameData, _GameId);
}

void GameProxy::Save() {
    // These two keys carry no game id: the player's games share one spin history and one loading
    // record.
    PlayerPrefsUtility::SaveArrayData(_gameRecordDates, "GameRecordData");
    PlayerPrefsUtility::SaveData(LoadingDatas(), "LoadingData");
    if (NeedSaveResponsePlayerPrefsUtility) PlayerPrefsUtility::SaveData(_ResponseData, "ResponseData_" + _GameId);
}

void GameProxy::Load() {
    if (auto records = PlayerPrefsUtility::LoadArrayData<GameRecordDate>("GameRecordData"))
        _gameRecordDates = std::move(*records);
    ::LoadingData loading = LoadingDatas();
    // The class-wide values are the starting point, so without a stored record the ones set by the
    // previous scene stay.
    PlayerPrefsUtility::LoadDataOverwrite(loading, "LoadingData");
    LoadingDatas(loading);
    if (NeedSaveResponsePlayerPrefsUtility)
        PlayerPrefsUtility::LoadDataOverwrite(_ResponseData, "ResponseData_" + _GameId);
}

// ---- resume ----

void GameProxy::SlotModule_Initialize() {
    GameProxyInitial.Invoke();
    // Raised directly, not through the setters: SetCounter stays silent when the value is
    // unchanged, so restored counters would never reach the listeners.
    _OnAutoTotalCount.Invoke(AutoTotalCount());
    _OnAutoCurrentCount.Invoke(AutoCurrentCount());
    if (FreeGameCurrentCount() > 0) {
        _OnFreeGameTotalCount.Invoke(FreeGameTotalCount());
        _OnFreeGameCurrentCount.Invoke(FreeGameCurrentCount());
    }
    if (BonusGameCurrentCount() > 0) {
        _OnBonusGameCurrentCount.Invoke(BonusGameCurrentCount());
        _OnBonusGameTotalCount.Invoke(BonusGameTotalCount());
    }
    GetInitialChipPoolFrame();

    // Copies: listeners may replace the held results.
    const auto R = _SlotModule_ResponseData.Response;
    const auto F = _SlotModule_ResponseData.FreeGameResponse;
    const auto B = _SlotModule_ResponseData.BonusGameResponse;
    using SlotModule::SlotType;
    switch (GameProxySlotType()) {
        case SlotType::MainGame:
            if (R && R->IsInFeatureGamePlayerState) {
                // The index moves on only when neither a free nor a bonus game has a count left.
                // With both at 0, index 0 becomes 1; with FreeGameCurrentCount 3 it stays 0. The
                // change goes into the shared result object, so it is also what SaveData stores.
                if (FreeGameCurrentCount() < 1 && BonusGameCurrentCount() < 1) ++R->FeatureGameResultIndex;
                GameProxyGameEntry.Invoke();
                StartCoroutine(_GameEntryToFeatureGame());
                return;
            }
            // An absent result counts as idle too and gives the listeners an empty list.
            if (!R || !R->IsInSloting) {
                _OnMainGameIdle.Invoke(R ? R->WindowSymbolAndAttachementRanks
                                         : std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>{});
            } else {
                _OnMainGameResponse.Invoke(R);
            }
            return;
        case SlotType::FreeGame:
            if (F && F->IsInFeatureGamePlayerState) {
                // Unlike the main game, this step does not depend on the counters.
                ++F->FeatureGameResultIndex;
                _FreeGameCheckOtherFeatureGame.Invoke(F);
            } else if (!F || !F->IsInSloting) {
                SlotModule_OnFreeGameIdle.Invoke(F ? F->WindowSymbolAndAttachementRanks
                                                   : std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>{});
            } else {
                SlotModule_OnFreeGameResponse.Invoke(F);
            }
            return;
        case SlotType::BonusGame:
            if (B && B->IsInFeatureGamePlayerState) {
                // the bonus game continues the free game's feature sequence, when there is one
                if (F) ++F->FeatureGameResultIndex;
                // The follow-up and idle events of the bonus game carry the main game's result,
                // not the bonus result. It is null when that result is absent, so listeners have
                // to accept null.
                _BonusGameCheckOtherFeatureGame.Invoke(R);
            } else if (B && B->TotalScore > 0) {
                // Here a win above 0 is what marks a bonus result as one to replay; IsInSloting
                // plays no part, unlike in the other two games.
                SlotModule_OnBonusGameResponse.Invoke(B);
            } else {
                SlotModule_OnBonusGameIdle.Invoke(R);
            }
            return;
        case SlotType::None:
            return;
    }
}

platform::Routine GameProxy::_GameEntryToFeatureGame() {
    // Checks once per frame until WaitRpcEnd has been called; if that happened earlier, there is
    // no wait.
    if (isWaitRpc) {
        while (!_isWaitRpcEnd) co_await platform::NextFrame{};
    }
    // The result is read after the wait and not passed in, so one replaced in the meantime is the
    // one handed on.
    _MainGameCheckOtherFeatureGame.Invoke(_SlotModule_ResponseData.Response);
}

void GameProxy::GetInitialChipPoolFrame() {
    const auto& R = _SlotModule_ResponseData.Response;
    const auto& F = _SlotModule_ResponseData.FreeGameResponse;
    const auto& B = _SlotModule_ResponseData.BonusGameResponse;
    // an absent result counts as no win
    const double rTotal = R ? R->TotalScore : 0, rCurrent = R ? R->CurrentScore : 0;
    const bool rFeature = R && R->IsInFeatureGamePlayerState, rSloting = R && R->IsInSloting;
    // a sum that does not fit leaves out the part it would add
    const auto both = [](double a, double b) { return AnswerValue::Sum(a, b).value_or(a); };
    double total = 0;
    using SlotModule::SlotType;
    switch (GameProxySlotType()) {
        case SlotType::MainGame:
            // With TotalScore 100 and CurrentScore 20 this shows 120 in a feature, 100 in an
            // unfinished spin outside one, and 0 otherwise.
            total = rFeature ? both(rTotal, rCurrent) : (rSloting ? rTotal : 0);
            break;
        case SlotType::FreeGame:
            // The main game's win is the base for the free game's. Main 100 + 20 and a free result
            // of 30 + 5 give 155 in a feature; an unfinished free spin outside one adds only its
            // TotalScore and gives 150.
            total = both(rTotal, rCurrent);
            if (F && F->IsInFeatureGamePlayerState) {
                AnswerValue::Add<double>(total, both(F->TotalScore, F->CurrentScore), "a round's win");
            } else if (F && F->IsInSloting) {
                AnswerValue::Add<double>(total, F->TotalScore, "a round's win");
            }
            break;
        case SlotType::BonusGame:
            // The bonus result counts only while it is in a feature, so a win that
            // SlotModule_OnBonusGameResponse is about to replay is not in this total.
            total = both(rTotal, rCurrent);
            if (B && B->IsInFeatureGamePlayerState)
                AnswerValue::Add<double>(total, both(B->TotalScore, B->CurrentScore), "a round's win");
            break;
        case SlotType::None:
            total = rCurrent;
            break;
    }
    _OnTotalScore.Invoke(total);
}

void GameProxy::ClearScore() {
    if (!RandEngineProxy::IsExist()) return;
    // The zeros go into the shared object, so other holders of this result see them too.
    if (auto& R = _SlotModule_ResponseData.Response) {
        R->CurrentScore = 0;
        R->TotalScore = 0;
    }
}

// ---- clears ----

void GameProxy::ClearAll() {
    // Drops the main result as well, which the two calls below do not touch. Bet levels and auto
    // counters survive.
    _SlotModule_ResponseData = SlotModule_ResponseData{};
    SlotModule_CleanFreeGameResponse();
    SlotModule_CleanBonusGameResponse();
    CleanAllGameProxy.Invoke();
    // CleanAllGameProxy has been raised by now, so its listeners still find the storage and the
    // engine as they were.
    if (GameProxyStorage::IsExist()) {
        GameProxyStorage::Instance()->CleanFreeGameProxyStorage();
        GameProxyStorage::Instance()->CleanBonusGameProxyStorage();
    }
    if (RandEngineProxy::IsExist()) {
        auto* engine = RandEngineProxy::Instance();
        engine->CleanRandEngineProxy();
        engine->_BonusGameResult = ChooseResult{};
    }
}

void GameProxy::SlotModule_CleanFreeGameResponse() {
    _SlotModule_ResponseData.FreeGameResponse.reset();
    // Written past the setters, so no counter event is raised; listeners learn of the change from
    // CleanFreeGameResponse, once the state is already empty.
    _GameData.FreeGameCurrentCount = 0;
    _GameData.FreeGameTotalCount = 0;
    _GameData.GoToChooseScene = false;
    CleanFreeGameResponse.Invoke();
}

void GameProxy::SlotModule_CleanBonusGameResponse() {
    _SlotModule_ResponseData.BonusGameResponse.reset();
    // One flag serves both features, so clearing either of them drops it.
    _GameData.GoToChooseScene = false;
    _GameData.BonusGameCurrentCount = 0;
    _GameData.BonusGameTotalCount = 0;
    CleanBonusGameResponse.Invoke();
}

// Resets the feature counters and the flag without raising events; the results, bet levels and
// auto counters stay.
void GameProxy::SlotModule_CleanGameData() {
    _GameData.FreeGameCurrentCount = 0;
    _GameData.FreeGameTotalCount = 0;
    _GameData.BonusGameCurrentCount = 0;
    _GameData.BonusGameTotalCount = 0;
    _GameData.GoToChooseScene = false;
}

// Touches the stored records only, bet levels and auto counters included. What this object holds
// in memory for the same id stays and is stored again by the next SaveData.
void GameProxy::CleanSpecGameData(const std::string& gameId) {
    PlayerPrefsUtility::SaveData(GameData{}, gameId);
    PlayerPrefsUtility::SaveData(GameProxyStoredResults(SlotModule_ResponseData{}), ResponseDataKey(gameId));
}

void GameProxy::CleanAllGameData() {
    if (!_GameNameParameter) return;
    for (const auto& game : _GameNameParameter->GameNameParameterInformation()) CleanSpecGameData(game.GameId);
}

void GameProxy::CleanAllGameDataWithoutPlayerGame() {
    if (!_GameNameParameter) return;
    // Stays empty without the player service, and then no game with an id is spared.
    std::string seated;
    if (PlayerProxy::IsExist()) seated = PlayerProxy::Instance()->GetPlayerMachineInfo().GameId;
    for (const auto& game : _GameNameParameter->GameNameParameterInformation()) {
        if (game.GameId != seated) CleanSpecGameData(game.GameId);
    }
}

// ---- spin records ----

void GameProxy::AddGameSpinRecord(const std::string& gameType, double bet, double win) {
    std::vector<GameRecordDate> records = _gameRecordDates;
    // Makes room before the insert: at a limit of 1000 with 1000 records, the oldest one at the
    // back goes and the new one restores 1000. A negative limit means no limit. At most one record
    // is dropped per call, so a longer list keeps its length.
    if (_recordDateLimitCount >= 0 && records.size() >= static_cast<size_t>(_recordDateLimitCount) && !records.empty())
        records.pop_back();
    GameRecordDate record;
    record.GameId = SlotsMachine::IsExist() && SlotsMachine::Instance() ? SlotsMachine::Instance()->GameId() : "";
    record.GameType = gameType;
    if (PlayerProxy::IsExist()) {
        const auto& seat = PlayerProxy::Instance()->GetPlayerMachineInfo();
        record.RoomType = seat.Room;
        record.RoomNumber = seat.Number;
    }
    // Room 2 with machine 15 gives "215"; without the player service both are 0 and give "00".
    record.RoomInfo = std::to_string(record.RoomType) + std::to_string(record.RoomNumber);
    // The invariant culture keeps the stored text the same whatever the device's language, for
    // instance in its decimal sign.
    record.Bet = platform::ToString(bet, {}, platform::CultureInfo::InvariantCulture());
    record.Win = platform::ToString(win, {}, platform::CultureInfo::InvariantCulture());
    record.Time = UTC::GetUtcTimeStamp(0);
    // Inserting at the front keeps the newest first, which the pop_back above relies on.
    records.insert(records.begin(), std::move(record));
    _gameRecordDates = std::move(records);
}
