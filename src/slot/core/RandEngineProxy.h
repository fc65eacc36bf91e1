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
#include "slot/core/EngineResultRecords.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SymbolRank.h"

// The local engine's initialisation record; only the line count is used by the client so far.
struct InitRandomEngine {
    int32_t prize_toint = 0;   // 1 or more: the engine is initialised
    int32_t max_line_num = 0;  // the lines a bet is spread over: a request's bet per line is bet / this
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
    StringEvent OnRawData;        // the library's whole answer to a main-game call
    Event<> RandEngineCostomize;  // a title's customiser adjusts the settings (the line count) here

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

    // ---- prizes ----
    void CheckPrize(const SlotModule::SCRIPT_DATA_ST& entry) { _OnPrizeDataEvent.Invoke(entry.prize); }
    void CheckAllPrize(const std::vector<SlotModule::SCRIPT_DATA_ST>& entries) {
        for (const auto& e : entries) CheckPrize(e);
    }
    void SetBonusRawData(const std::string& json) { _OnBonusGameRawData.Invoke(json); }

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

  private:
    platform::Json EngineRequestBase(double betPerLine, bool withLines) const;
    void AddModeIndexMaxBet(platform::Json& request) const;
    void AddGameNumber(platform::Json& request) const;
    platform::Json MergeCustomizedInputs(platform::Json request) const;
    std::optional<platform::Json> CallEngine(const std::string& function, const platform::Json& request,
                                             std::string* answerText = nullptr);
    bool ParseBonusAnswer(const platform::Json& answer);
    platform::Json _customizedInputs = platform::Json::object();
    bool ParseReel(const platform::Json& reel, bool getAllData, bool freeGame);
    std::string lastParseError_;
};
