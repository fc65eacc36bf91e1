// RandEngineProxy: the engine-data service of a slot scene. It reads the engine's result data (a reel
// object per spin of the main game or a free game, a bonus result object per step of a bonus game) into
// the records of EngineResultRecords.h and hands them on through its events, holds the scene's
// parameter assets that the other slot parts reach through it, and walks the reel strips. Its presence
// also tells the machines of the slot module from those of the older slot layer.
//
// On a scene that uses the local engine it also calls the engine library (LocalRandEngine.h) by
// operation name with a JSON request built from the player's bet and the scene's settings, and parses
// the answer as it parses a server's.
//
// Every parse is checked: a missing required key, a list that is no list, an entry that is no object, a
// number beyond 32 bits or a window list of the wrong length stops it with false and an error text
// (LastParseError), and no event of that parse is raised. Nothing throws out of it.
//
//   engine->SetMainGameResult(answer["spinData"]["reel"]);   // raises OnReelIndex ... OnGameRawData
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"
#include "slot/core/EngineResultRecords.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

// The local engine's initialisation record, kept under "RandomEngine". Only the line count is read by
// the client's own steps; the tables are kept for the steps of titles that read them.
struct InitRandomEngine {
    int32_t prize_toint = 0;  // 1 or more: the engine is initialised
    std::vector<std::vector<int32_t>> prize_weight_table_mg;
    std::vector<int32_t> all_plate_przie_table_mg;
    std::vector<std::vector<int32_t>> prize_weight_table_fg;
    std::vector<int32_t> all_plate_przie_table_fg;
    std::vector<std::vector<std::vector<int32_t>>> reel_data_mg;  // per reel, per mode, the strip's numbers
    std::vector<std::vector<int32_t>> reel_data_count_mg;         // per reel, per mode, the strip's length
    std::vector<std::vector<std::vector<int32_t>>> reel_data_fg;
    std::vector<std::vector<int32_t>> reel_data_count_fg;
    std::vector<int32_t> fg_multi;
    std::vector<int32_t> fg_times;
    int32_t column_count_max = 0;
    int32_t row_count_max = 0;
    int32_t roll_count_max = 0;
    int32_t max_line_num = 0;  // the lines a bet is spread over: a request's bet per line is bet / this

    static constexpr auto Fields() {
        using R = InitRandomEngine;
        return std::tuple{platform::Field("prize_toint", &R::prize_toint),
                          platform::Field("prize_weight_table_mg", &R::prize_weight_table_mg),
                          platform::Field("all_plate_przie_table_mg", &R::all_plate_przie_table_mg),
                          platform::Field("prize_weight_table_fg", &R::prize_weight_table_fg),
                          platform::Field("all_plate_przie_table_fg", &R::all_plate_przie_table_fg),
                          platform::Field("reel_data_mg", &R::reel_data_mg),
                          platform::Field("reel_data_count_mg", &R::reel_data_count_mg),
                          platform::Field("reel_data_fg", &R::reel_data_fg),
                          platform::Field("reel_data_count_fg", &R::reel_data_count_fg),
                          platform::Field("fg_multi", &R::fg_multi),
                          platform::Field("fg_times", &R::fg_times),
                          platform::Field("column_count_max", &R::column_count_max),
                          platform::Field("row_count_max", &R::row_count_max),
                          platform::Field("roll_count_max", &R::roll_count_max),
                          platform::Field("max_line_num", &R::max_line_num)};
    }
};

namespace SlotModule {
// One step of the strip walk: the next position and the symbol at the current one.
struct SlotModule_ReelData {
    int32_t ReelStartPos = 0;
    SlotModule_SymbolRank ReelRank{};
};
}  // namespace SlotModule

class RandEngineProxy : public MonoSingleton<RandEngineProxy> {
  public:
    // ---- settings (scene data) ----
    SlotModule::SlotType _GameSlotType = SlotModule::SlotType::None;
    std::shared_ptr<const SlotModule::SlotModule_SymbolRankParameter> _SymbolRankParameter;
    std::shared_ptr<const SlotModule::SlotModule_SymbolRankParameter> _AttachSymbolRankParameter;
    std::shared_ptr<const SlotModule::SlotModule_PayTableParameter> _Parameter;
    std::shared_ptr<const SlotModule::SlotModule_SlotsMachineParameter> _SlotModule_SlotsMachineParameter;
    std::shared_ptr<const SlotModule::SlotModule_ReelExtraParameter> _SlotModule_ReelExtraParameter;
    bool _IsUseReelExtra = true;
    bool _useSlotResult = false;   // bonus results may carry a slot result
    bool _getAllSlotData = false;  // ... whose fillers then stay in
    // the local engine library: its class name, and the settings of the requests sent to it
    std::string _libRandEngineClassName;
    bool hasRandEngineCostomize = false;  // raise RandEngineCostomize before a result call
    bool requireInitialize = false;       // Initialize asks the library again when it is initialised
    bool HasModeIndexMaxBet = false;      // requests carry "mode_index" and "max_bet"
    int32_t _gameNo = -1;                 // the bonus game's number; below 0: none
    bool isOtherFieldGameNo = false;      // ... sent inside the member _FieldName
    std::string _FieldName;

    // ---- state ----
    SlotModule::REEL_DATA_ST _MainGameResult;
    SlotModule::REEL_DATA_ST _FreeGameResult;
    ChooseResult _BonusGameResult;
    bool checkHacker = false;  // set by a test call so that the next reel parse does not raise the raw data

    // ---- events ----
    IntArrEvent _OnReelIndex, _OnReelMode, _OnReelStartPos, _OnReelStopPos, _OnReelMaxRange, _OnJackpotPos;
    SlotModule::ScriptDataSTEvent _OnScriptDataSt;  // reel-major entries
    IntArrEvent _OnFinalTopSymbol, _OnFinalBotSymbol;
    StringEvent _OnGameRawData;
    ChooseDataSTEvent _OnChooseData;
    StringEvent _OnBonusGameRawData;
    SlotModule::PrizeDataEvent _OnPrizeDataEvent;
    StringEvent OnRawData;         // the library's whole answer to a main-game call
    Event<> RandEngineCostomize;   // a title's customiser adjusts the settings (the line count) here
    DictionaryEvent OnInit;        // the decoded initialisation answer that filled RandomEngine
    DictionaryEvent OnCustomInit;  // ... of a repeated initialisation (requireInitialize)
    SlotModule::SlotModule_SlotsResponseEvent OnMainGameWindows;  // the initial windows of each game
    SlotModule::SlotModule_SlotsResponseEvent OnFreeGameWindows;

    IntArrEvent& OnReelIndex() { return _OnReelIndex; }
    IntArrEvent& OnReelMode() { return _OnReelMode; }
    IntArrEvent& OnReelStartPos() { return _OnReelStartPos; }
    IntArrEvent& OnReelStopPos() { return _OnReelStopPos; }
    IntArrEvent& OnReelMaxRange() { return _OnReelMaxRange; }
    IntArrEvent& OnJackpotPos() { return _OnJackpotPos; }
    SlotModule::ScriptDataSTEvent& OnScriptDataSt() { return _OnScriptDataSt; }
    IntArrEvent& OnFinalTopSymbol() { return _OnFinalTopSymbol; }
    IntArrEvent& OnFinalBotSymbol() { return _OnFinalBotSymbol; }
    StringEvent& OnGameRawData() { return _OnGameRawData; }
    ChooseDataSTEvent& OnChooseData() { return _OnChooseData; }
    StringEvent& OnBonusGameRawData() { return _OnBonusGameRawData; }
    SlotModule::PrizeDataEvent& OnPrizeDataEvent() { return _OnPrizeDataEvent; }

    SlotModule::SlotType GameSlotType() const { return _GameSlotType; }
    void GameSlotType(SlotModule::SlotType type) { _GameSlotType = type; }
    bool IsUseReelExtra() const { return _IsUseReelExtra; }
    void IsUseReelExtra(bool use) { _IsUseReelExtra = use; }

    // ---- parses ----
    // A reel object as a main-game result; getAllData keeps the 255 fillers in every list but the prizes'.
    bool SetMainGameResult(const platform::Json& reel, bool getAllData = false);
    // A reel object as one free-game spin; fillers dropped.
    bool SetFreeGameResult(const platform::Json& reel);
    bool SetBonusGameResult(const platform::Json& bonusData);
    // The entries of a "script" list with scheme and symbol reel-major; nullopt on malformed data.
    std::optional<std::vector<SlotModule::SCRIPT_DATA_ST>> GetScriptData(const platform::Json& list, bool getAllData);
    // A stored script entry (a last roll's): "bet_lines", "bet_per_line", "id" and "multi" required, the
    // lists optional and fillers dropped, scheme and symbol turned reel-major for a window of `columns` ×
    // `rows`. nullopt, and the fault in `error`, on malformed data.
    static std::optional<SlotModule::SCRIPT_DATA_ST> StoredScriptEntry(const platform::Json& item, int32_t columns,
                                                                       int32_t rows, std::string& error);
    // A prize object as the engine's prize data; nullopt, and the fault in `error`, on malformed data.
    static std::optional<SlotModule::PRIZE_DATA_ST> PrizeData(const platform::Json& prize, std::string& error);
    // Why the last parse failed; "" after a parse that succeeded.
    const std::string& LastParseError() const { return lastParseError_; }

    // ---- the local engine library ----
    InitRandomEngine RandomEngine;
    // Extra members of every request (a JSON object); a built-in member of the same key wins.
    const platform::Json& CustomizedInputs() const { return _customizedInputs; }
    void CustomizedInputs(platform::Json inputs);
    // Calls the operation `FuctionName` of the library class `_libRandEngineClassName` with the text
    // `InputData`; its text answer, or nothing (with an error logged) when the class or operation is
    // unknown or it answers no text.
    std::optional<std::string> GetJsonString(const std::string& FuctionName, const std::string& InputData);
    // One result of the current game kind for `bet` (the whole bet for the main and free games, the bet
    // per line for a bonus game), parsed as a server answer is; false when the call or its answer
    // failed (error logged), or for the kind None.
    bool GetResult(double bet);
    // A bonus test input ("reset_flag" 0 and the game number set on it) to "Rand_CheckBonusGameResult",
    // without the customised inputs; only in a bonus scene.
    bool GetResult(platform::Json Data);
    // A bonus call at the bet per line of the player's current bet (the pay table's bet at the player's
    // levels over the line count; no line members while the count is 0).
    bool CheckBonusGameResult();
    // Initialises the library for the scene: nothing on a machine of the server backend; else, when the
    // record is not initialised, "Rand_InitRandomEngine" fills it and OnInit gets the answer; when it is
    // and requireInitialize is set, the answer goes to OnCustomInit only. False when the call failed.
    bool Initialize();
    // The initial main-game and free-game windows of an initialisation answer, raised on
    // OnMainGameWindows and OnFreeGameWindows; an absent free-game key keeps the main game's array.
    void GetInitGameResult(const platform::Json& backDic);
    // The import tools: the library's pay lines ("match_check_table") into the pay table, and its strips
    // into the machine parameter's strip tables and their texts for the server. False (error logged)
    // when the library's answer lacks them or they do not fit.
    bool SettingPayTableCheckTable();
    bool SettingReelRankInfosCheckTable();
    // The stored records "MGResult", "FGResult" and "RandomEngine", and the library's own data; both
    // only when the library's class is found.
    void Load();
    void Save();
    void RemoveRandomEngineData();
    // Empty main-game and free-game results; an empty "RandomEngine" record is stored, the one in memory
    // stays.
    void CleanRandEngineProxy();
#ifdef GLIX_TESTER_TOOLS
    // A tester's input checked by the library as a result of the current game kind; false when nothing
    // was parsed.
    bool CheckResult(platform::Json InputData);
#endif

    // ---- prizes ----
    void CheckPrize(const SlotModule::SCRIPT_DATA_ST& entry) {
        _OnPrizeDataEvent.Invoke(entry.prize);
    }
    void CheckAllPrize(const std::vector<SlotModule::SCRIPT_DATA_ST>& entries) {
        for (const auto& e : entries) CheckPrize(e);
    }
    void SetBonusRawData(const std::string& json) {
        _OnBonusGameRawData.Invoke(json);
    }

    // ---- local engine calls by method name ----
    // A bonus step from the local engine's method (only in a bonus scene): the input (a new object when
    // none is given) is completed with the standard keys ("mg_setup_rate", "mg_setup_rate_type",
    // "bet_lines", "bet_per_line" = bet, "hall_idx", "bet_idx", "bet_rate", "game_no" when set) and the
    // scene's customised inputs, the method is called, and the answer's "bg_script" goes through the
    // bonus-result handling (OnBonusGameRawData); with _useSlotResult the answer's "reel" is read as a
    // main-game result instead. False when nothing was handed on (not a bonus scene, no answer, an answer
    // that is no JSON object or holds no "bg_script"), so that the caller can end its wait.
    bool GetResultByMethodName(const std::string& methodName, double bet,
                               std::optional<platform::Json> inputData = std::nullopt);
    // The method called with the input completed by "mg_setup_rate", "mg_setup_rate_type", "bet_lines"
    // and "bet_per_line"; the answer is dropped.
    void OnlyCallResultByMethodName(const std::string& methodName, double bet,
                                    std::optional<platform::Json> inputData = std::nullopt);

    // ---- strip walk ----
    // The strips of the current game kind: the machine parameter's main-game table for MainGame, its
    // free-game table otherwise; null without a machine parameter.
    const SlotModule::SlotModule_ReelRankInfos* CurrentStrips() const;
    // The symbol at `startpos` of strip [index][mode] and the next position (one back, wrapping to
    // maxrange − 1, or to the strip's end when maxrange < 1). `table` null means the current strips.
    // nullopt when the index, mode or position lies outside the table.
    std::optional<SlotModule::SlotModule_ReelData> CallGetNextRoll(
        int32_t index, int32_t mode, int32_t startpos, int32_t maxrange,
        const SlotModule::SlotModule_ReelRankInfos* _ReelRankInfo = nullptr) const;
    // 2 + scope ranks: startpos + 2 and startpos + 1 (wrapped), then scope ranks from startpos down.
    std::optional<std::vector<SlotModule::SlotModule_SymbolRank>> GetNowAndNextRollScope(int32_t index, int32_t mode,
                                                                                         int32_t startpos,
                                                                                         int32_t maxrange,
                                                                                         int32_t scope) const;

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    platform::Json EngineRequestBase(double betPerLine, bool withLines) const;
    void AddModeIndexMaxBet(platform::Json& request) const;
    // The bet per line for a bet: 0 while the line count is 0, which then leaves the line members out.
    double BetPerLine(double bet) const;
    std::optional<platform::Json> CallInitialize();
    void AddGameNumber(platform::Json& request) const;
    platform::Json MergeCustomizedInputs(platform::Json request) const;
    std::optional<platform::Json> CallEngine(const std::string& function, const platform::Json& request,
                                             std::string* answerText = nullptr);
    // An engine answer's "reel" parsed as a main-game (a missing one only fails) or a free-game result.
    bool ParseMainGameAnswer(const std::optional<platform::Json>& answer);
    bool ParseFreeGameAnswer(const std::optional<platform::Json>& answer);
    bool ParseBonusAnswer(const platform::Json& answer);
    platform::Json _customizedInputs = platform::Json::object();
    bool ParseReel(const platform::Json& reel, bool getAllData, bool freeGame);
    std::string lastParseError_;
};
