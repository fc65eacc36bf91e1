// The events of the reel-stop hints and the listen players: a count (or hint number) with the symbol rank
// it belongs to, and a hint with its cell and reel.
#pragma once

#include <cstdint>

#include "foundation/core/Event.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace SlotModule {

class ScatterHintEvent : public Event<int32_t, SlotModule_SymbolRank> {};
class IntIntIntSymbolRankEvent : public Event<int32_t, int32_t, int32_t, SlotModule_SymbolRank> {};

}  // namespace SlotModule
