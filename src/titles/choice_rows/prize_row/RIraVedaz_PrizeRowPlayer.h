// RIraVedaz's special prize row: its cell, its ice wild marker, its stored record and its row player.
// With a server backend the bet index comes from the bet index table, for the bet rounded to a whole
// number (halves to the even one); with a client or local engine it is the place of the bet in the bet
// table's list of all bets. A free-game special cell's wild kind is the name _KeyData holds at the
// cell's table value (none when the table lacks it).
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "slot/core/BackendType.h"
#include "titles/choice_rows/prize_row/PrizeRowData.h"
#include "titles/choice_rows/prize_row/PrizeRowReelPlayer.h"
#include "titles/choice_rows/prize_row/PrizeRowSpDataStorage.h"
#include "titles/choice_rows/prize_row/PrizeRowCellSymbol.h"

namespace SlotModule {

class RIraVedaz_SpecialSymbol : public PrizeRowSpecialSymbol {};

// On the ice wild effect: the window cell (reel-major) the ice stands on.
class RIraVedaz_IceSymbol : public platform::Component {
  public:
    int32_t _OrderIndex = 0;
};

class RIraVedaz_SpDataStorage : public PrizeRowSpDataStorage<RIraVedaz_SpDataStorage> {};

class RIraVedaz_SpecialReelPlayer : public PrizeRowReelPlayerOf<RIraVedaz_SpecialSymbol> {
  public:
    BackendType _BackendType = BackendType::Server;
    std::shared_ptr<const RIraVedaz_SpecialParameter> _SpecialParameter;

    // The bet index for a server backend; nullopt when the table has no entry for the rounded bet.
    std::optional<int32_t> GetRankIndex(double bet) const;
    std::optional<int32_t> BetIndex(double bet) override;
    platform::Json StoredSp() const override;

  protected:
    const std::vector<int32_t>* Datas(SlotType type) const override;
    std::string FreeGameWildKind(int32_t value) const override;
    const char* TitleName() const override { return "RIraVedaz"; }
};

}  // namespace SlotModule
