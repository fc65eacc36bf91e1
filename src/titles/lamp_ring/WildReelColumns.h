// The whole wild columns of a spin's current script entry, shared by the wild-reel titles' players: a
// column c is wild when each of its `rows` cells c × rows … c × rows + rows − 1 of the entry's scheme
// (reel-major) carries the flag. An entry without a scheme, or shorter than a column, has no wild column
// there.
#pragma once

#include <cstdint>
#include <vector>

#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace SlotModule {

inline std::vector<int32_t> WildReelColumns(const SlotModule_SlotsResponse* response, uint32_t rows, uint32_t columns,
                                            Scheme flag = Scheme::Wild_Row) {
    std::vector<int32_t> out;
    const SCRIPT_DATA_ST* entry = response ? response->GetCurSCRIPT_DATA_ST() : nullptr;
    if (!entry || !entry->scheme || rows == 0) return out;
    const auto& scheme = *entry->scheme;
    const int32_t bit = static_cast<int32_t>(flag);
    for (uint32_t c = 0; c < columns; ++c) {
        bool wild = (c + 1) * rows <= scheme.size();
        for (uint32_t r = 0; wild && r < rows; ++r) wild = (scheme[c * rows + r] & bit) != 0;
        if (wild) out.push_back(static_cast<int32_t>(c));
    }
    return out;
}

// Whether any cell of the current script entry's scheme carries the flag.
inline bool WildReelAnyCell(const SlotModule_SlotsResponse* response, Scheme flag = Scheme::Wild_Row) {
    const SCRIPT_DATA_ST* entry = response ? response->GetCurSCRIPT_DATA_ST() : nullptr;
    if (!entry || !entry->scheme) return false;
    for (int32_t s : *entry->scheme)
        if (s & static_cast<int32_t>(flag)) return true;
    return false;
}

// The response in play: the main game's in the main game, else the free game's.
inline std::shared_ptr<SlotModule_SlotsResponse> WildReelResponseInPlay() {
    if (!GameProxy::IsExist()) return nullptr;
    const bool main = !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotType::MainGame;
    return main ? GameProxy::Instance()->SlotModule_Response() : GameProxy::Instance()->SlotModule_FreeGameResponse();
}

}  // namespace SlotModule
