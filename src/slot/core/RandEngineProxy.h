// RandEngineProxy: the engine-data service of a slot scene. It reads the engine's result data (a reel
// object per spin of the main game or a free game, a bonus result object per step of a bonus game) into
// the records of EngineResultRecords.h and hands them on through its events, holds the scene's
// parameter assets that the other slot parts reach through it, and walks the reel strips. Its presence
// also tells the machines of the slot module from those of the older slot layer.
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

namespace SlotModule {
// One step of the strip walk: the next position and the symbol at the current one.
struct SlotModule_ReelData {
    int32_t ReelStartPos = 0;
    SlotModule_SymbolRank ReelRank{};
};
}  // namespace SlotModule

// The local engine's set-up as far as the titles tune it: the number of lines it plays.
struct RandomEngineSetting {
    int32_t max_line_num = 0;
};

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
    bool _IsCustomize = false;     // raise _OnCustomize before every local engine call
    RandomEngineSetting RandomEngine;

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
    Event<> _OnCustomize;  // a local engine call is about to be made; titles tune RandomEngine here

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

    // ---- the local engine ----
    // Raises _OnCustomize when the customise flag is set; called before every local engine call.
    void Customize() {
        if (_IsCustomize) _OnCustomize.Invoke();
    }

    // ---- parses ----
    // A reel object as a main-game result; getAllData keeps the 255 fillers in every list but the prizes'.
    bool SetMainGameResult(const platform::Json& reel, bool getAllData = false);
    // A reel object as one free-game spin; fillers dropped.
    bool SetFreeGameResult(const platform::Json& reel);
    bool SetBonusGameResult(const platform::Json& bonusData);
    // The entries of a "script" list with scheme and symbol reel-major; nullopt on malformed data.
    std::optional<std::vector<SlotModule::SCRIPT_DATA_ST>> GetScriptData(const platform::Json& list, bool getAllData);
    // Why the last parse failed; "" after a parse that succeeded.
    const std::string& LastParseError() const { return lastParseError_; }

    // ---- prizes ----
    void CheckPrize(const SlotModule::SCRIPT_DATA_ST& entry) { _OnPrizeDataEvent.Invoke(entry.prize); }
    void CheckAllPrize(const std::vector<SlotModule::SCRIPT_DATA_ST>& entries) {
        for (const auto& e : entries) CheckPrize(e);
    }
    void SetBonusRawData(const std::string& json) { _OnBonusGameRawData.Invoke(json); }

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
    bool ParseReel(const platform::Json& reel, bool getAllData, bool freeGame);
    std::string lastParseError_;
};
