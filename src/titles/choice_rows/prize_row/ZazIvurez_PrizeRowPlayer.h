// ZazIvurez's special prize row: its cell, its ice wild marker, its stored record and its row player.
// The bet index is the place of the bet in the bet table's list of all bets (exact match); a free-game
// special cell's wild kind is fixed by its code (3 scattered, 2 expanding, 1 fixed, others none).
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "titles/choice_rows/prize_row/PrizeRowData.h"
#include "titles/choice_rows/prize_row/PrizeRowReelPlayer.h"
#include "titles/choice_rows/prize_row/PrizeRowSpDataStorage.h"
#include "titles/choice_rows/prize_row/PrizeRowCellSymbol.h"

namespace SlotModule {

class ZazIvurez_SpecialSymbol : public PrizeRowSpecialSymbol {};

// On the ice wild effect: the window cell (reel-major) the ice stands on.
class ZazIvurez_IceSymbol : public platform::Component {
  public:
    int32_t _OrderIndex = 0;
};

class ZazIvurez_SpDataStorage : public PrizeRowSpDataStorage<ZazIvurez_SpDataStorage> {};

class ZazIvurez_SpecialReelPlayer : public PrizeRowReelPlayerOf<ZazIvurez_SpecialSymbol> {
  public:
    std::shared_ptr<const ZazIvurez_SpecialParameter> _SpecialParameter;

    platform::Json StoredSp() const override;

  protected:
    const std::vector<int32_t>* Datas(SlotType type) const override;
    std::string FreeGameWildKind(int32_t value) const override { return prize_row::ZazIvurezWildKind(value); }
    const char* TitleName() const override { return "ZazIvurez"; }
};

}  // namespace SlotModule
