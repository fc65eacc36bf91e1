// The prize-row pay steps of the two titles (see PrizeRowPayResultPlayer):
//   RIraVedaz_FeaturePayResultPlayer  pays from reel 0 up; restores ice wilds from the last-roll record's
//                                     "symbolRecord"."sp"."specialFixedWildPos"
//   ZazIvurez_FeaturePayResultPlayer  pays from the last reel down (in the free game a paying cell takes
//                                     _SpecialTrigger[1] with its light-down, and a wild feature's cell
//                                     with each of its beams); restores ice wilds from
//                                     "symbolRecord"."fg"."sp"."specialFixedWildPos"
#pragma once

#include "titles/choice_rows/prize_row/PrizeRowPayResultPlayer.h"
#include "titles/choice_rows/prize_row/RIraVedaz_PrizeRowPlayer.h"
#include "titles/choice_rows/prize_row/ZazIvurez_PrizeRowPlayer.h"

namespace SlotModule {

class RIraVedaz_FeaturePayResultPlayer : public PrizeRowPayResultPlayer {
  public:
    platform::Ref<RIraVedaz_SpecialReelPlayer> _SpecialReelPlayer;

  protected:
    std::vector<PrizeRowSpecialSymbol*> Cells() const override;
    void SetIceOrderIndex(Effect& effect, int32_t cell) const override;
    int32_t IceOrderIndex(const Effect& effect) const override;
    const platform::Json* FixedWildPos(const platform::Json& lastRoll) const override;
    const char* TitleName() const override { return "RIraVedaz"; }
};

class ZazIvurez_FeaturePayResultPlayer : public PrizeRowPayResultPlayer {
  public:
    platform::Ref<ZazIvurez_SpecialReelPlayer> _SpecialReelPlayer;

  protected:
    std::vector<PrizeRowSpecialSymbol*> Cells() const override;
    void SetIceOrderIndex(Effect& effect, int32_t cell) const override;
    int32_t IceOrderIndex(const Effect& effect) const override;
    const platform::Json* FixedWildPos(const platform::Json& lastRoll) const override;
    bool PaysFromLastReel() const override { return true; }
    bool BeamLightsItsCell() const override { return true; }
    const char* TitleName() const override { return "ZazIvurez"; }
};

}  // namespace SlotModule
