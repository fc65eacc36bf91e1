// ClassicResponseBuilder: the producer of the older layer's main-game result. A classic title spins on the
// game server like every title; this builder reads the spin's answer ("spinData", the engine format of the
// slot core plus the title's keys) into one SlotsResponse for the classic step chain:
//
//   reel.symbol (window, row-major, server keys)  → WindowSymbolAndAttachementRanks (reel by reel)
//   reel.stop_pos + the machine's strips          → ReelRanks (each strip rotated to its stop; its first
//                                                   entries are the reel's window)
//   reel.script[0].prize.line / all_plate         → LinePayResults / AllOfAKindPayResult
//   prize.scatter / ways / mixed_plate            → ScatterPayResults / AllWaysPayResults / MixedKindPayResult
//   prize.feature (with "pos" or "line")          → ScatterFeatureGameResults / LineFeatureGameResults
//   prize.jackpot {"symbol", "win", "pos"}         → JackpotPayResult (and its flag)
//   change_face {"pos", "item", "hint"}            → ChangeFaceData (and the second pass's Spin flag)
//   boy_girl (the pairs' left cells, row-major)   → BoyGirlIndices
//   totalWin                                      → ServerTotalScore
//   give_wild, give_wild2, wild_pos_in_row        → GiveWildIndices, GiveWildIndices2, WildPosInRow
//   final_symbol (row-major)                      → FinalWindowSymbolAndAttachementRanks
//
// Both flag sets come from the machine parameter, so the machine's steps play (a jackpot adds its own). The builder takes a window
// only when it fits the machine and every cell holds a known symbol; anything else gives no response.
#pragma once

#include <memory>
#include <string>

#include "classic_slot/core/SlotsMachineParameter.h"
#include "classic_slot/core/SlotsResponse.h"
#include "platform/data/Json.h"

class ClassicResponseBuilder {
  public:
    std::shared_ptr<SlotsMachineParameter> _SlotsMachineParameter;
    std::shared_ptr<const PayTableParameter> _PayTableParameter;
    std::shared_ptr<const SymbolRankParameter> _SymbolRankParameter;

    // The response of a whole spin answer (or of its "spinData"); null, with the reason in `error`, when
    // the answer does not fit the machine.
    std::shared_ptr<SlotsResponse> Build(const platform::Json& answer, std::string& error) const;
};

// The older layer's machine, pay table and server keys from their JSON form (the parameter assets of a
// title's bundle); sprites by name.
SlotsMachineParameter ClassicMachineParameterFromJson(const platform::Json& data);
PayTableParameter ClassicPayTableFromJson(const platform::Json& data);
SymbolRankParameter ClassicSymbolRanksFromJson(const platform::Json& data);
