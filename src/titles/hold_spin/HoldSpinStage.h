// The hold-and-spin stage of ZORadav and ZiriroDoror: what the server says of the bonus in the current
// result entry's sp ("roll", "prize", "jp_prize" per cell, row-major; "times", "added_times", "win"),
// kept for the whole scene as the one place every other component of the titles reads it; beside it the
// scene's bet level, sub bet level and bet, the tables behind the shown money values, and the reel-extra
// parameter asset (a money value per strip position, the money symbol per sub bet level).
//
// Money ("prize", "jp_prize", "win") is held in 64 bits. A cell list shorter than the window holds
// nothing for the cells past its end: every reader asks through the checked accessors (RollAt, PrizeAt,
// JpPrizeAt), which answer "no item" there.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Random.h"
#include "platform/ui/Sprite.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "titles/TitleAmounts.h"
#include "titles/hold_spin/HoldSpinBonusMachine.h"
#include "titles/hold_spin/HoldSpinShared.h"

namespace SlotModule {

// ---- the stage data's records ----
struct ChangeRank {
    int32_t SubBetLevel = 0;
    SlotModule_SymbolRank Rank{};
};
struct ScoreList {
    int32_t ScoreLevel = 0;  // a bet multiplier
    int32_t RandRangeMin = 0;
    int32_t RandRangeMax = 0;
};
enum class JpType : int32_t { Grand = 0, Major = 1, Maxi = 2, Minor = 3, Mini = 4 };
struct JpImageInfo {
    JpType _JpType = JpType::Grand;
    std::shared_ptr<platform::Sprite> _JpSprite;
};

// ---- the reel-extra parameter asset ----
struct DizaraDuzi_ReelRankMode {
    std::vector<int32_t> Magnification;  // per strip position; 0 where the strip holds no money symbol
};
struct DizaraDuzi_ReelRankInfo {
    std::vector<DizaraDuzi_ReelRankMode> _DizaraDuzi_ReelRankMode;
};

// A value table per strip position of the machine asset's strips, and the money symbol change. The
// asset's strips are the machine asset itself (shared), changed in place by ChangeReelRankInfo.
class HoldSpinReelExtraParameter {
  public:
    std::shared_ptr<SlotModule_SlotsMachineParameter> _SlotsMachineParameter;
    std::vector<SlotModule_SymbolRank> SpRank;  // the money symbol ranks
    std::vector<DizaraDuzi_ReelRankInfo> _MainGame_ReelRankInfos;
    std::vector<DizaraDuzi_ReelRankInfo> _FreeGame_ReelRankInfos;

    // Builds both tables: a fresh draw of `draw` for every money position, 0 elsewhere.
    void SetReelInfo(const std::function<int32_t()>& draw);
    // The value at [index][mode][startpos] of the table of the current game kind; 0 outside the table.
    int32_t GetMagnification(int32_t index, int32_t mode, int32_t startpos, int32_t maxrange) const;
    // Every money symbol of every strip becomes `Rank`.
    void ChangeReelRankInfo(SlotModule_SymbolRank Rank);
    bool IsSpRank(SlotModule_SymbolRank rank) const;
};
class ZORadav_ReelExtraParameter : public HoldSpinReelExtraParameter {
  public:
    std::vector<DizaraDuzi_ReelRankInfo>& DizaraDuzi_MainGame_ReelRankInfos() { return _MainGame_ReelRankInfos; }
    std::vector<DizaraDuzi_ReelRankInfo>& DizaraDuzi_FreeGame_ReelRankInfos() { return _FreeGame_ReelRankInfos; }
};
class ZiriroDoror_ReelExtraParameter : public HoldSpinReelExtraParameter {
  public:
    std::vector<DizaraDuzi_ReelRankInfo>& MainGame_ReelRankInfos() { return _MainGame_ReelRankInfos; }
    std::vector<DizaraDuzi_ReelRankInfo>& FreeGame_ReelRankInfos() { return _FreeGame_ReelRankInfos; }
};

// The level of the first score entry (in table order) whose RandRangeMax is at least r; 0 when none.
int32_t HoldSpinScoreLevelOf(const std::vector<ScoreList>& table, int32_t r);

template <class Self, class T, class Extra>
class HoldSpinBetLevelData : public MonoSingleton<Self> {
  public:
    // ---- scene data ----
    std::shared_ptr<Extra> _ReelExtraParameter;
    SlotType _IntoSlotType = SlotType::None;  // machine type while the bonus runs
    SlotType _ExitSlotType = SlotType::None;  // machine type after it; also picks the record SpDataInit reads
    std::vector<ChangeRank> SubBetLevelInfo;
    int32_t _MinBonusItemNum = 0;
    int32_t _BetLevel = 0;
    int32_t _SubBetLevel = 0;
    IntEvent ChangeEFIcon;
    double _Bet = 0;
    // ---- the stage ----
    std::optional<std::vector<int32_t>> _Roll;     // 0 none, 1 money, 2-6 jackpot Grand..Mini
    std::optional<std::vector<int64_t>> _Prize;    // money of a roll-1 cell
    std::optional<std::vector<int64_t>> _JpPrize;  // jackpot amount of a roll-2+ cell
    int32_t _Times = 0;
    int32_t _Added_Times = 0;
    int64_t _win = 0;
    int32_t _LastTimes = 0;  // ZiriroDoror: its own count of bonus spins left
    // ---- editor tables ----
    std::vector<int32_t> _JpMultiplier;  // per bet level
    int32_t RandRangeMin = 0, RandRangeMax = 0;
    std::vector<ScoreList> _ScoreList;
    std::vector<JpImageInfo> _JpImageInfo;
    std::vector<HoldSpinMagnificationInfo> MagnificationInfoSaveData;
    platform::RandomStream rnd;

    // ---- properties ----
    int32_t BetLevel() const { return _BetLevel; }
    void BetLevel(int32_t v) {
        _BetLevel = v;
        if constexpr (T::kZiriroDoror) BetFromTable();
    }
    int32_t SubBetLevel() const { return _SubBetLevel; }
    void SubBetLevel(int32_t v) {
        _SubBetLevel = v;
        if constexpr (T::kZiriroDoror) BetFromTable();
        ChangeReelRankInfo(v);
        ChangeEFIcon.Invoke(v);
    }
    double Bet() const { return _Bet; }
    void Bet(double v) { _Bet = v; }
    const std::optional<std::vector<int32_t>>& Roll() const { return _Roll; }
    void Roll(std::optional<std::vector<int32_t>> v) { _Roll = std::move(v); }
    const std::optional<std::vector<int64_t>>& Prize() const { return _Prize; }
    void Prize(std::optional<std::vector<int64_t>> v) { _Prize = std::move(v); }
    const std::optional<std::vector<int64_t>>& JpPrize() const { return _JpPrize; }
    void JpPrize(std::optional<std::vector<int64_t>> v) { _JpPrize = std::move(v); }
    int32_t Times() const { return _Times; }
    void Times(int32_t v) { _Times = v; }
    int32_t Added_Times() const { return _Added_Times; }
    void Added_Times(int32_t v) { _Added_Times = v; }
    int64_t win() const { return _win; }
    void win(int64_t v) { _win = v; }
    int32_t LastTimes() const { return _LastTimes; }
    void LastTimes(int32_t v) { _LastTimes = v; }
    SlotType IntoSlotType() const { return _IntoSlotType; }
    SlotType ExitSlotType() const { return _ExitSlotType; }
    int32_t MinBonusItemNum() const { return _MinBonusItemNum; }
    Extra* ReelExtraParameter() const { return _ReelExtraParameter.get(); }
    int32_t JpMultiplier() const {
        if (_BetLevel < 0 || static_cast<size_t>(_BetLevel) >= _JpMultiplier.size()) {
            Debug::LogError(std::string(T::kName) + "_BetLevelData: no jackpot multiplier for bet level " +
                            std::to_string(_BetLevel));
            return 0;
        }
        return _JpMultiplier[static_cast<size_t>(_BetLevel)];
    }

    // ---- checked cell reads (row-major list index) ----
    int32_t RollAt(int32_t i) const { return At(_Roll, i, int32_t{0}); }
    int64_t PrizeAt(int32_t i) const { return At(_Prize, i, int64_t{0}); }
    std::optional<int64_t> JpPrizeAt(int32_t i) const {
        if (!_JpPrize || i < 0 || static_cast<size_t>(i) >= _JpPrize->size()) return std::nullopt;
        return (*_JpPrize)[static_cast<size_t>(i)];
    }

    // ---- the stage ----
    void SpDataInit() {
        ClearData();
        if (!GameProxy::IsExist()) return;
        const auto& record = _ExitSlotType != SlotType::MainGame ? GameProxy::Instance()->SlotModule_FreeGameResponse()
                                                                 : GameProxy::Instance()->SlotModule_Response();
        const SCRIPT_DATA_ST* entry = record ? record->GetCurSCRIPT_DATA_ST() : nullptr;
        if (!entry) return;
        ReadStage(entry->sp);
    }
    // The stage keys of one sp (each present key replaces its field; SpDataInit clears first).
    void ReadStage(const SlotSpDictionary& sp) {
        if (sp.count("jp_prize")) _JpPrize = hold_spin::SpLongList(sp, "jp_prize");
        if (sp.count("prize")) _Prize = hold_spin::SpLongList(sp, "prize");
        if (sp.count("roll")) _Roll = hold_spin::SpIntList(sp, "roll");
        if (auto v = hold_spin::SpCount(sp, "times")) _Times = ClampCount(*v);
        if (auto v = hold_spin::SpCount(sp, "added_times")) _Added_Times = ClampCount(*v);
        // a null or empty "win" reads -1: no win, never one that lowers the spin's total
        if (auto v = hold_spin::SpCount(sp, "win")) _win = std::max<int64_t>(0, *v);
    }
    void ClearData() {
        _Roll.reset();
        _Prize.reset();
        _JpPrize.reset();
        _Times = 0;
        _Added_Times = 0;
        _win = 0;
    }
    void Initialized(double bet) {
        if (PlayerProxy::IsExist()) {
            if constexpr (T::kZiriroDoror) {
                BetLevel(PlayerProxy::Instance()->BetLevel());
            } else {
                _BetLevel = PlayerProxy::Instance()->BetLevel();
            }
            SubBetLevel(PlayerProxy::Instance()->ChildBetLevel());
        }
        _Bet = bet;
    }
    void ChangeReelRankInfo(int32_t subBetLevel) {
        for (const auto& e : SubBetLevelInfo) {
            if (e.SubBetLevel != subBetLevel) continue;
            if (_ReelExtraParameter) _ReelExtraParameter->ChangeReelRankInfo(e.Rank);
            return;
        }
    }
    int32_t RandScoreSet() { return HoldSpinScoreLevelOf(_ScoreList, rnd.Range(RandRangeMin, RandRangeMax)); }
    void SpinRandRibbon() {
        if (_ReelExtraParameter) _ReelExtraParameter->SetReelInfo([this] { return RandScoreSet(); });
    }
    int32_t GetMagnification(int32_t index, int32_t mode, int32_t startPos, int32_t maxRange) const {
        return _ReelExtraParameter ? _ReelExtraParameter->GetMagnification(index, mode, startPos, maxRange) : 0;
    }
    std::shared_ptr<platform::Sprite> GetSprite(int32_t index) const {
        if (index < 2 || index > 6) return {};
        const auto type = static_cast<JpType>(index - 2);
        for (const auto& e : _JpImageInfo)
            if (e._JpType == type) return e._JpSprite;
        return {};
    }
    std::shared_ptr<platform::Sprite> SpriteSet(int32_t RollIndex) const { return GetSprite(RollAt(RollIndex)); }
    int64_t RollScoreSet(int32_t RollIndex) const { return PrizeAt(RollIndex); }
    // Reel index of the bonus machine → stage list index; -1 outside its window.
    int32_t SymbolOrderVerticalToHorizontal(int32_t CurrentIndex) const {
        if (!T::Machine::IsExist()) return -1;
        auto* m = T::Machine::Instance();
        return hold_spin::ReelMajorToRowMajor(CurrentIndex, static_cast<int32_t>(m->SlotModule_WindowRowCount()),
                                              static_cast<int32_t>(m->SlotModule_WindowColumnCount()));
    }
    void SaveDizaraDuziMagnificationInfo() {
        if (!T::Machine::IsExist()) return;
        auto& list = T::Machine::Instance()->GameMagnificationInfo();
        MagnificationInfoSaveData = list;
        list.clear();
    }
    void LoadDizaraDuziMagnificationInfo() {
        if (!T::Machine::IsExist()) return;
        T::Machine::Instance()->GameMagnificationInfo(MagnificationInfoSaveData);
        MagnificationInfoSaveData.clear();
    }

  protected:
    void Awake() override {
        MonoSingleton<Self>::Awake();
        rnd.Seed(hold_spin::FreshSeed());
    }

  private:
    template <class V>
    static V At(const std::optional<std::vector<V>>& list, int32_t i, V none) {
        if (!list || i < 0 || static_cast<size_t>(i) >= list->size()) return none;
        return (*list)[static_cast<size_t>(i)];
    }
    static int32_t ClampCount(int64_t v) { return TitleCount(v); }
    // ZiriroDoror: the bet of the current pair from the engine's pay table (kept when the pair is outside it).
    void BetFromTable() {
        if (!RandEngineProxy::IsExist() || !RandEngineProxy::Instance()->_Parameter) return;
        const auto& bets = RandEngineProxy::Instance()->_Parameter->Bets();
        if (_BetLevel < 0 || static_cast<size_t>(_BetLevel) >= bets.size()) return;
        const auto& sub = bets[static_cast<size_t>(_BetLevel)].SubBet;
        if (_SubBetLevel < 0 || static_cast<size_t>(_SubBetLevel) >= sub.size()) return;
        _Bet = sub[static_cast<size_t>(_SubBetLevel)];
    }
};

}  // namespace SlotModule
