// GameProxy: the state of the slot game the player is in, per game id: the current results of the main,
// free and bonus games, the bet and sub-bet level, the auto-spin, free-game and bonus-game counters and
// the choose-scene flag. A scene singleton of the slot scenes: it loads the game's stored records when
// it is created and stores them when the app pauses and when it is destroyed, so that the next scene of
// the same game (or the next start of the app) resumes where the player left: SlotModule_Initialize
// raises the event that shows the idle window, replays the unfinished spin or continues the feature.
//
// A result may be absent (null): clearing a result leaves it absent, and every step here reads an absent
// result as no result (no window, no win, not in a feature). It also keeps the recent spin records of
// the player's game history and, for the older slot layer, that layer's results and wheel counters.
//
// Stored per player (under the uid prefix): the game id itself → GameData; "SlotModule_ResponseData_" +
// game id → the three results; "GameRecordData" → the spin records; "LoadingData"; "ResponseData_" +
// game id → the older layer's state. All of them are loaded at creation and stored at a pause and at
// destruction.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "classic_slot/SlotsResponse.h"
#include "foundation/assets/GameNameParameter.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Routine.h"
#include "platform/data/Record.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/SlotModule_BonusResponse.h"

// What the next loading screen shows.
struct LoadingData {
    int32_t PassingTypeInLoading = 0;  // 0 none, 1 a bonus game, 2 a free game
    int32_t selectIndex = 0;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("PassingTypeInLoading", &LoadingData::PassingTypeInLoading),
                          platform::Field("selectIndex", &LoadingData::selectIndex)};
    }
};

// One spin of the player's game history.
struct GameRecordDate {
    std::string GameId;
    std::string GameType;
    int32_t RoomType = 0;    // the room
    int32_t RoomNumber = 0;  // the machine number
    std::string RoomInfo;    // the room followed directly by the number
    std::string Bet;
    std::string Win;
    int64_t Time = 0;  // Unix seconds, UTC

    static constexpr auto Fields() {
        using R = GameRecordDate;
        return std::tuple{platform::Field("GameId", &R::GameId),     platform::Field("GameType", &R::GameType),
                          platform::Field("RoomType", &R::RoomType), platform::Field("RoomNumber", &R::RoomNumber),
                          platform::Field("RoomInfo", &R::RoomInfo), platform::Field("Bet", &R::Bet),
                          platform::Field("Win", &R::Win),           platform::Field("Time", &R::Time)};
    }
};

class GameProxy : public MonoSingleton<GameProxy> {
  public:
    // The older slot layer's state.
    struct ResponseData {
        int32_t WheelTotalCount = 0;
        int32_t WheelCurrentCount = 0;
        SlotsResponse Response;
        SlotsResponse FreeGameResponse;
        ::WheelResponse WheelResponse;
        ::LuckyTimeResponse LuckyTimeResponse;

        static constexpr auto Fields() {
            using R = ResponseData;
            return std::tuple{platform::Field("WheelTotalCount", &R::WheelTotalCount),
                              platform::Field("WheelCurrentCount", &R::WheelCurrentCount),
                              platform::Field("Response", &R::Response),
                              platform::Field("FreeGameResponse", &R::FreeGameResponse),
                              platform::Field("WheelResponse", &R::WheelResponse),
                              platform::Field("LuckyTimeResponse", &R::LuckyTimeResponse)};
        }
    };
    // The counters of one game.
    struct GameData {
        int32_t BetLevel = 0;
        int32_t SubBetLevel = 0;
        int32_t AutoCurrentCount = 0;
        int32_t AutoTotalCount = 0;
        int32_t FreeGameCurrentCount = 0;
        int32_t FreeGameTotalCount = 0;
        int32_t BonusGameCurrentCount = 0;
        int32_t BonusGameTotalCount = 0;
        bool GoToChooseScene = false;

        static constexpr auto Fields() {
            using G = GameData;
            return std::tuple{platform::Field("BetLevel", &G::BetLevel),
                              platform::Field("SubBetLevel", &G::SubBetLevel),
                              platform::Field("AutoCurrentCount", &G::AutoCurrentCount),
                              platform::Field("AutoTotalCount", &G::AutoTotalCount),
                              platform::Field("FreeGameCurrentCount", &G::FreeGameCurrentCount),
                              platform::Field("FreeGameTotalCount", &G::FreeGameTotalCount),
                              platform::Field("BonusGameCurrentCount", &G::BonusGameCurrentCount),
                              platform::Field("BonusGameTotalCount", &G::BonusGameTotalCount),
                              platform::Field("GoToChooseScene", &G::GoToChooseScene)};
        }
    };
    // The results of the slot module; each may be absent (null).
    struct SlotModule_ResponseData {
        std::shared_ptr<SlotModule::SlotModule_SlotsResponse> Response;
        std::shared_ptr<SlotModule::SlotModule_SlotsResponse> FreeGameResponse;
        std::shared_ptr<SlotModule::SlotModule_BonusResponse> BonusGameResponse;
    };

    GameProxy();

    // ---- scene data and state ----
    std::shared_ptr<const GameNameParameter> _GameNameParameter;  // the table of all games, for the bulk clears
    int32_t _recordDateLimitCount = 1000;                         // most spin records kept
    std::vector<GameRecordDate> _gameRecordDates;                 // newest first
    ResponseData _ResponseData;
    std::string _GameId;  // the game this state belongs to; the key of its stored records
    GameData _GameData;
    bool isWaitRpc = false;  // resuming a feature waits for WaitRpcEnd
    bool _isWaitRpcEnd = false;
    bool NeedSaveResponsePlayerPrefsUtility = true;  // the results are stored and loaded with the counters
    SlotModule_ResponseData _SlotModule_ResponseData;

    // ---- events (listeners are scene data) ----
    Event<> GameProxyInitial, GameProxySave, GameProxyLoad, CleanAllGameProxy, CleanFreeGameResponse,
        CleanBonusGameResponse;
    DoubleEvent _OnTotalScore;
    SlotModule::SlotModule_SymbolAndAttachementRanksEvent _OnMainGameIdle;
    SlotModule::SlotModule_SlotsResponseEvent _OnMainGameResponse;
    SlotModule::SlotModule_SlotsResponseEvent _MainGameCheckOtherFeatureGame;
    Event<> GameProxyGameEntry;
    SlotModule::SlotModule_SymbolAndAttachementRanksEvent SlotModule_OnFreeGameIdle;
    SlotModule::SlotModule_SlotsResponseEvent SlotModule_OnFreeGameResponse;
    SlotModule::SlotModule_SlotsResponseEvent _FreeGameCheckOtherFeatureGame;
    IntEvent _OnFreeGameCurrentCount, _OnFreeGameTotalCount;
    SlotModule::SlotModule_SlotsResponseEvent SlotModule_OnBonusGameIdle;
    SlotModule::SlotModule_BonusResponseEvent SlotModule_OnBonusGameResponse;
    SlotModule::SlotModule_SlotsResponseEvent _BonusGameCheckOtherFeatureGame;
    IntEvent _OnBonusGameCurrentCount, _OnBonusGameTotalCount, _OnAutoCurrentCount, _OnAutoTotalCount;

    SlotModule::SlotModule_SlotsResponseEvent& OnMainGameResponse() { return _OnMainGameResponse; }
    SlotModule::SlotModule_SlotsResponseEvent& MainGameCheckOtherFeatureGame() {
        return _MainGameCheckOtherFeatureGame;
    }

    // ---- results and ids ----
    const std::string& GameId() const { return _GameId; }
    void GameId(std::string id) { _GameId = std::move(id); }
    const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& SlotModule_Response() const {
        return _SlotModule_ResponseData.Response;
    }
    void SlotModule_Response(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
        _SlotModule_ResponseData.Response = std::move(response);
    }
    const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& SlotModule_FreeGameResponse() const {
        return _SlotModule_ResponseData.FreeGameResponse;
    }
    void SlotModule_FreeGameResponse(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
        _SlotModule_ResponseData.FreeGameResponse = std::move(response);
    }
    const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& SlotModule_BonusGameResponse() const {
        return _SlotModule_ResponseData.BonusGameResponse;
    }
    void SlotModule_BonusGameResponse(std::shared_ptr<SlotModule::SlotModule_BonusResponse> response) {
        _SlotModule_ResponseData.BonusGameResponse = std::move(response);
    }
    // The older slot layer's results.
    SlotsResponse& Response() { return _ResponseData.Response; }
    void Response(SlotsResponse value) { _ResponseData.Response = value; }
    SlotsResponse& FreeGameResponse() { return _ResponseData.FreeGameResponse; }
    void FreeGameResponse(SlotsResponse value) { _ResponseData.FreeGameResponse = value; }
    ::WheelResponse& WheelResponse() { return _ResponseData.WheelResponse; }
    void WheelResponse(::WheelResponse value) { _ResponseData.WheelResponse = value; }

    // ---- counters ----
    int32_t BetLevel() const { return _GameData.BetLevel; }
    void BetLevel(int32_t value) { _GameData.BetLevel = value; }
    int32_t SubBetLevel() const { return _GameData.SubBetLevel; }
    void SubBetLevel(int32_t value) { _GameData.SubBetLevel = value; }
    int32_t AutoCurrentCount() const { return _GameData.AutoCurrentCount; }
    void AutoCurrentCount(int32_t value) { SetCounter(_GameData.AutoCurrentCount, value, _OnAutoCurrentCount); }
    int32_t AutoTotalCount() const { return _GameData.AutoTotalCount; }
    void AutoTotalCount(int32_t value) { SetCounter(_GameData.AutoTotalCount, value, _OnAutoTotalCount); }
    int32_t FreeGameCurrentCount() const { return _GameData.FreeGameCurrentCount; }
    void FreeGameCurrentCount(int32_t value) {
        SetCounter(_GameData.FreeGameCurrentCount, value, _OnFreeGameCurrentCount);
    }
    int32_t FreeGameTotalCount() const { return _GameData.FreeGameTotalCount; }
    void FreeGameTotalCount(int32_t value) { SetCounter(_GameData.FreeGameTotalCount, value, _OnFreeGameTotalCount); }
    int32_t BonusGameCurrentCount() const { return _GameData.BonusGameCurrentCount; }
    void BonusGameCurrentCount(int32_t value) {
        SetCounter(_GameData.BonusGameCurrentCount, value, _OnBonusGameCurrentCount);
    }
    int32_t BonusGameTotalCount() const { return _GameData.BonusGameTotalCount; }
    void BonusGameTotalCount(int32_t value) {
        SetCounter(_GameData.BonusGameTotalCount, value, _OnBonusGameTotalCount);
    }
    bool GoToChooseScene() const { return _GameData.GoToChooseScene; }
    void GoToChooseScene(bool value) { _GameData.GoToChooseScene = value; }
    int32_t WheelTotalCount() const { return _ResponseData.WheelTotalCount; }
    void WheelTotalCount(int32_t value) { _ResponseData.WheelTotalCount = value; }
    int32_t WheelCurrentCount() const { return _ResponseData.WheelCurrentCount; }
    void WheelCurrentCount(int32_t value) { _ResponseData.WheelCurrentCount = value; }

    // ---- resume ----
    // Raises the counters, the win total to show, and by the engine's slot type the idle window, the
    // replay of the unfinished spin or the continuation of the feature.
    void SlotModule_Initialize();
    // Raises _OnTotalScore with the win total to show at start.
    void GetInitialChipPoolFrame();
    void WaitRpcEnd() { _isWaitRpcEnd = true; }
    // The main-game result's current and total win set to 0 (with the engine service only).
    void ClearScore();

    // ---- storage ----
    void SaveData();
    void LoadData();
    // The spin records, the loading data and the older layer's state.
    void Save();
    void Load();

    // ---- clears ----
    void ClearAll();
    void SlotModule_CleanFreeGameResponse();
    void SlotModule_CleanBonusGameResponse();
    void SlotModule_CleanGameData();
    // Stores empty counters and results for that game id.
    void CleanSpecGameData(const std::string& gameId);
    void CleanAllGameData();
    void CleanAllGameDataWithoutPlayerGame();

    // ---- spin records ----
    void AddGameSpinRecord(const std::string& gameType, double bet, double win);
    const std::vector<GameRecordDate>& GameRecordDates() const { return _gameRecordDates; }
    void GameRecordDates(std::vector<GameRecordDate> records) { _gameRecordDates = std::move(records); }

    // ---- loading data: which bonus or free game the next scene's loading screen shows ----
    // Class-wide, so that the next scene reads what the title set before it left; stored as "LoadingData".
    inline static int32_t PassingTypeInLoading = 0;
    inline static int32_t selectIndex = 0;
    static void SetLoadingData(int32_t type, int32_t index) {
        PassingTypeInLoading = type;
        selectIndex = index;
    }
    static ::LoadingData LoadingDatas() { return {PassingTypeInLoading, selectIndex}; }
    static void LoadingDatas(const ::LoadingData& data) {
        PassingTypeInLoading = data.PassingTypeInLoading;
        selectIndex = data.selectIndex;
    }

    // The stored key of a game's results.
    static std::string ResponseDataKey(const std::string& gameId) { return "SlotModule_ResponseData_" + gameId; }
    // A game's stored counters (under its game id) and results (under ResponseDataKey) over `data` and
    // `results`: a missing record keeps what they hold, a stored null result makes it absent.
    static void LoadGameRecords(const std::string& gameId, GameData& data, SlotModule_ResponseData& results);
    static void SaveGameRecords(const std::string& gameId, const GameData& data,
                                const SlotModule_ResponseData& results);

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    static void SetCounter(int32_t& field, int32_t value, IntEvent& event) {
        if (field == value) return;
        field = value;
        event.Invoke(value);
    }
    platform::Routine _GameEntryToFeatureGame();
    bool destroyed_ = false;
};
