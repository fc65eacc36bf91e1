// The components of ZiriroDoror (game 1032), the twin of ZORadav: the same hold-and-spin design with its
// own names, no time-add pick, its bonus routed by the bonus flow's playing flag and its spins counted by
// the stage's LastTimes.
#pragma once

#include <memory>
#include <vector>

#include "titles/hold_spin/ZORadav.h"

namespace SlotModule {

// ---- bonus machine and companions ----
class ZiriroDoror_BonusGameSlotsMachine
    : public HoldSpinBonusMachine<ZiriroDoror_BonusGameSlotsMachine, ZiriroDororTitle> {
  public:
    using ZiriroDororMagnificationInfo = HoldSpinMagnificationInfo;
};
class ZiriroDoror_BonusGameReelsSet : public HoldSpinBonusGameReelsSet<ZiriroDororTitle> {};

// Copies the main machine's back symbols onto every out frame of the main machine while the main or
// free game runs, refreshes the bonus machine's own during the bonus, and counts the target rank on the
// reels before a listening reel.
class ZiriroDororReelManager : public platform::Component {
  public:
    SlotModule_SymbolRank _targerRank = SlotModule_SymbolRank::ScatterA;
    IntEvent _OnCount;
    void BackSymbolInit(int32_t ReelIndex);
    void PlayListenAudio(int32_t reelIndex);
};

class ZiriroDoror_RandEngineCustomize : public platform::Component {
  public:
    struct Customize {
        int32_t SubBetLevel = 0;
        int32_t BetLine = 0;
    };
    std::vector<Customize> _Customize;
    void SetMaxLineNum();
};

// ---- stage data ----
class ZiriroDoror_BetLevelData
    : public HoldSpinBetLevelData<ZiriroDoror_BetLevelData, ZiriroDororTitle, ZiriroDoror_ReelExtraParameter> {
  public:
    using ZiriroDoror_ChangeRank = ChangeRank;
    using ZiriroDoror_ScoreList = ScoreList;
    using ZiriroDoror_JpImageInfo = JpImageInfo;
    using ZiriroDoror_JpType = JpType;
};

// ---- game jackpots ----
class ZiriroDoror_JpItemInfomation : public HoldSpinJpItemInfomation<ZiriroDoror_JpItemInfomation, ZiriroDororTitle> {};
class ZiriroDoror_JackpotPlayer : public HoldSpinJackpotPlayer<ZiriroDoror_JackpotPlayer, ZiriroDororTitle> {
  public:
    using Jackpot = HoldSpinJackpotRecord;
    std::vector<int32_t> JPWinList;
};
class ZiriroDoror_BonusGameSelectItem : public HoldSpinBonusGameSelectItem {};

// ---- bonus flow and pay display ----
class ZiriroDoror_BonusGamePlayer : public HoldSpinBonusGamePlayer<ZiriroDoror_BonusGamePlayer, ZiriroDororTitle> {};
class ZiriroDoror_BonusGamePayResultPlayer
    : public HoldSpinBonusGamePayResultPlayer<ZiriroDoror_BonusGamePayResultPlayer, ZiriroDororTitle> {};

// ---- bonus spin players ----
class ZiriroDoror_BonusGameSpinPlayer
    : public HoldSpinBonusGameSpinPlayer<ZiriroDoror_BonusGameSpinPlayer, ZiriroDororTitle> {};

// Routes by the bonus flow's playing flag and puts a bonus result's symbols on the cell reels.
class ZiriroDororSpinBeforePlayer : public platform::Component {
  public:
    SlotModule_SlotsResponseEvent _OnBonusGamePlay, _OnNormalGamePlay;
    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
    void WindowResultPlay(std::shared_ptr<SlotModule_SlotsResponse> response);
};

// ---- money values, hints, entry, line pays, pay page and audio ----
class ZiriroDoror_SymbolRankOtherSetting
    : public HoldSpinSymbolRankOtherSetting<ZiriroDoror_SymbolRankOtherSetting, ZiriroDororTitle> {};
class ZiriroDoror_JpItemHintPlayer : public HoldSpinJpItemHintPlayer<ZiriroDoror_JpItemHintPlayer, ZiriroDororTitle> {};
class ZiriroDoror_BonusGameIntoPlayer : public HoldSpinBonusGameIntoPlayer<ZiriroDoror_BonusGameIntoPlayer, ZiriroDororTitle> {};
class ZiriroDoror_LinePayResultsPlayer : public HoldSpinLinePayResultsPlayer<ZiriroDoror_LinePayResultsPlayer> {};

}  // namespace SlotModule
