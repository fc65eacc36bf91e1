// The components of ZORadav (game 1031): its hold-and-spin bonus machine and companions, its stage
// data, game jackpots, time-add pick, bonus flow and pay display, and its bonus spin players. The shared
// design lives in the HoldSpin*.h templates; this header names ZORadav's classes.
#pragma once

#include <memory>
#include <vector>

#include "foundation/assets/IndexInvokeController.h"
#include "titles/hold_spin/HoldSpinBonusFlow.h"
#include "titles/hold_spin/HoldSpinBonusMachine.h"
#include "titles/hold_spin/HoldSpinBonusSpin.h"
#include "titles/hold_spin/HoldSpinJackpot.h"
#include "titles/hold_spin/HoldSpinStage.h"
#include "titles/hold_spin/HoldSpinAudio.h"
#include "titles/hold_spin/HoldSpinEntry.h"
#include "titles/hold_spin/HoldSpinHints.h"
#include "titles/hold_spin/HoldSpinLinePay.h"
#include "titles/hold_spin/HoldSpinPayPage.h"
#include "titles/hold_spin/HoldSpinSymbolValue.h"

namespace SlotModule {

// ---- bonus machine and companions ----
class ZORadav_BonusGameSlotsMachine : public HoldSpinBonusMachine<ZORadav_BonusGameSlotsMachine, ZORadavTitle> {};
class ZORadav_BonusGameReelsSet : public HoldSpinBonusGameReelsSet<ZORadavTitle> {};

// Copies the main machine's back symbols onto its out frame while the main or free game runs; refreshes
// the bonus machine's own back symbols during the bonus.
class ZORadav_ReelStartSpinTrunSymbol : public platform::Component {
  public:
    platform::Ref<SlotsMachine> _SlotMachine;
    platform::Ref<ZORadav_BonusGameSlotsMachine> _BgSlotMachine;
    platform::Ref<SlotsMachineOutFrame> _SlotmachineOutFrame;
    void BackSymbolInit(int32_t ReelIndex);
};

struct DizaraDuzi_Customize {
    int32_t SubBetLevel = 0;
    int32_t BetLine = 0;
};
class ZORadav_RandEngineCustomize : public platform::Component {
  public:
    std::vector<DizaraDuzi_Customize> DizaraDuzi_Customize;
    void SetMaxLineNum();
};

// ---- stage data ----
class ZORadav_BetLevelData
    : public HoldSpinBetLevelData<ZORadav_BetLevelData, ZORadavTitle, ZORadav_ReelExtraParameter> {
  public:
    ZORadav_ReelExtraParameter* DizaraDuzi_ReelExtraParameter() const { return _ReelExtraParameter.get(); }
};

// ---- game jackpots ----
using DizaraDuzi_Jackpot = HoldSpinJackpotRecord;
class ZORadav_JpItemInfomation : public HoldSpinJpItemInfomation<ZORadav_JpItemInfomation, ZORadavTitle> {};
class ZORadav_JackpotPlayer : public HoldSpinJackpotPlayer<ZORadav_JackpotPlayer, ZORadavTitle> {
  public:
    bool _IsHintEffectStop = false;
};

// ---- time-add pick ----
// One offered item of a pick: its index, the reveal of a number (chosen or not) and its choice event.
class HoldSpinBonusGameSelectItem : public platform::Component {
  public:
    int32_t _selectItemIndex = -1;
    platform::Ref<IndexInvokeController> IndexInvokeRoot;
    IntEvent _NextRoundResult;

    void SelectObj() { _NextRoundResult.Invoke(_selectItemIndex); }
    void PlaySelect(int32_t AddNum) {
        if (IndexInvokeRoot) IndexInvokeRoot->Init(AddNum, 1);
    }
    void PlayNonSelect(int32_t AddNum) {
        if (IndexInvokeRoot) IndexInvokeRoot->Init(AddNum, 2);
    }
};
class ZORadav_BonusGameSelectItem : public HoldSpinBonusGameSelectItem {};

// The pick of the extra spins the server granted (the stage's Added_Times): the chosen item reveals the
// granted number, the others the numbers 1-3 that were not granted, in random order.
class ZORadav_BonusGameTimeAddSelectPlayer : public platform::Component {
  public:
    float _SelectShowTime = 0;
    Event<> _OnStart;
    Event<> _OnStop;
    std::vector<platform::Ref<ZORadav_BonusGameSelectItem>> Items;
    bool _IsSelectEnd = false;
    float _WaitLimit = hold_spin::kHoldSpinWaitLimit;  // a reveal that never reports its end

    void Play();
    void ItemSelect(int32_t ItemIndex);
    void RandSelectItem();
    void IsIsSelectEndState(bool State) { _IsSelectEnd = State; }
    std::vector<int32_t> RandList(int32_t ItemIndex);

  private:
    platform::Routine PickRoutine();
    platform::RandomStream random_{hold_spin::FreshSeed()};
};

// ---- bonus flow and pay display ----
class ZORadav_BonusGamePlayer : public HoldSpinBonusGamePlayer<ZORadav_BonusGamePlayer, ZORadavTitle> {};
class ZORadav_BonusGamePayResultPlayer
    : public HoldSpinBonusGamePayResultPlayer<ZORadav_BonusGamePayResultPlayer, ZORadavTitle> {};

// ---- bonus spin players ----
class ZORadav_BonusGameSpinPlayer : public HoldSpinBonusGameSpinPlayer<ZORadav_BonusGameSpinPlayer, ZORadavTitle> {};

class ZORadav_BonusGameSpinStopPlayer : public platform::Component {
  public:
    platform::Ref<ZORadav_BonusGameSpinPlayer> _SpinPlayer;
    bool _CanSkipStopSpin = true;
    IntEvent _ReelStop;          // order index, after a cell's stop step
    IntEvent _StopReelSpinSkip;  // order index, when a cell is told to stop
    bool CanSkipStopSpin() const { return _CanSkipStopSpin; }
    void CanSkipStopSpin(bool v) { _CanSkipStopSpin = v; }
    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);

  protected:
    // the spin player raises this player's events while its stop runs: not past this player's end
    void OnDestroy() override {
        if (_SpinPlayer && _SpinPlayer->_StopReelEvent == &_ReelStop) _SpinPlayer->_StopReelEvent = nullptr;
        if (_SpinPlayer && _SpinPlayer->_StopSkipEvent == &_StopReelSpinSkip) _SpinPlayer->_StopSkipEvent = nullptr;
    }
};

// Routes a main result: no feature and at least MinBonusItemNum money or jackpot symbols → the bonus
// chain; anything else → the normal chain.
class ZORadav_BonusGameSpinAfterCheck : public platform::Component {
  public:
    int32_t _featureId = 2;
    int32_t _MinBonusItemNum = 0;
    std::vector<SlotModule_SymbolRank> JPWinRanks;
    std::vector<SlotModule_SymbolRank> _JPWinRanks;
    SlotModule_SlotsResponseEvent _OnBonusGamePlay, _OnNormalGamePlay;
    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);

  protected:
    void Awake() override { _JPWinRanks = JPWinRanks; }
};

class ZORadav_BonusGameWindowSymbolResult : public platform::Component {
  public:
    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
};

// ---- money values, hints, entry, line pays, pay page and audio ----
class ZORadav_SymbolRankOtherSetting
    : public HoldSpinSymbolRankOtherSetting<ZORadav_SymbolRankOtherSetting, ZORadavTitle> {};
class ZORadav_JpItemHintPlayer : public HoldSpinJpItemHintPlayer<ZORadav_JpItemHintPlayer, ZORadavTitle> {};
class ZORadav_BonusGameIntoPlayer : public HoldSpinBonusGameIntoPlayer<ZORadav_BonusGameIntoPlayer, ZORadavTitle> {};
class ZORadav_LinePayResultsPlayer : public HoldSpinLinePayResultsPlayer<ZORadav_LinePayResultsPlayer> {};

}  // namespace SlotModule
