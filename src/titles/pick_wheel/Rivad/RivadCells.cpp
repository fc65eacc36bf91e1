/*
 * Reads the current result and the machine's reels for the other Rivad classes and takes effects
 * from the pool. Lookups answer a missing result, cell, reel or pool with an empty value, false,
 * null or -1, so callers can chain them: RivadEntryScheme accepts a null response, and
 * RivadCarries accepts the empty flags that come from it. Nothing is cached here, so each call
 * sees the state of that moment.
 */
#include "titles/pick_wheel/Rivad/RivadCells.h"

#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"

namespace Rivad {

using SlotModule::Scheme;

Response RivadCurrentResponse() {
    if (!GameProxy::IsExist()) return nullptr;
    // Without a local engine the game counts as the main game.
    const bool main =
        !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame;
    return main ? GameProxy::Instance()->SlotModule_Response() : GameProxy::Instance()->SlotModule_FreeGameResponse();
}

std::vector<Scheme> RivadEntryScheme(const SlotModule::SlotModule_SlotsResponse* response) {
    return response ? response->GetCurScheme() : std::vector<Scheme>{};
}

bool RivadCarries(const std::vector<Scheme>& scheme, int32_t i, Scheme flag) {
    if (i < 0 || static_cast<size_t>(i) >= scheme.size()) return false;
    return SlotModule::HasScheme(scheme[static_cast<size_t>(i)], flag);
}

bool RivadAnyCarries(const std::vector<Scheme>& scheme, Scheme flag) {
    for (Scheme s : scheme)
        if (SlotModule::HasScheme(s, flag)) return true;
    return false;
}

int32_t RivadFullWildColumns(const std::vector<Scheme>& scheme) {
    int32_t count = 0;
    for (int32_t k = 0; k < kRivadColumns; ++k) {
        bool all = true;
        // Column 1 is cells 3, 4 and 5. A cell past the end of the flags counts as not wild, so a
        // short scheme cannot complete a column.
        for (int32_t r = 0; r < kRivadRows; ++r)
            all = all && RivadCarries(scheme, k * kRivadRows + r, Scheme::Wild_Row);
        if (all) ++count;
    }
    return count;
}

// Symbols 11 and 13 both give picture 9, so the mapping cannot be reversed.
int32_t RivadAllSamePicture(int32_t symbol) {
    if (symbol == 0) return 0;
    if (symbol == 13) return 9;
    if (symbol >= 2 && symbol <= 11) return symbol - 2;
    return -1;
}

int32_t RivadAllSamePicture(const SlotModule::SlotModule_SlotsResponse* response) {
    const auto* entry = response ? response->GetCurSCRIPT_DATA_ST() : nullptr;
    if (!entry || !entry->symbol || entry->symbol->empty()) return -1;
    // The first cell stands for the whole window; the other cells are not compared.
    return RivadAllSamePicture(entry->symbol->front());
}

SlotModule_Reel* RivadReelOfOrder(const SlotsMachine& machine, int32_t i) {
    for (const auto& reel : machine.SlotModule_Reels)
        if (reel && reel->_OrderIndex == i) return reel.get();
    return nullptr;
}

bool RivadInState(const SlotModule_Reel* reel, const char* state) {
    // A reel without an animator is in no state, so RivadKeepSpinning reports it as not spinning.
    if (!reel || !reel->_Animator) return false;
    return reel->_Animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

bool RivadKeepSpinning(const SlotModule_Reel* reel) {
    return RivadInState(reel, "ReelKeepSpin");
}

Effect* RivadTakeEffect(const std::string& name, const platform::Transform* at, platform::Transform* parent,
                        std::shared_ptr<int32_t> count) {
    if (!EffectPool::IsExist() || name.empty()) return nullptr;
    Effect* effect = at ? EffectPool::Instance()->GetEffect(name, at, parent)
                        : EffectPool::Instance()->GetEffect(name, parent, parent);
    if (effect && count) {
        *count += 1;
        // The listener holds its own share of the counter, which therefore outlives a caller that
        // has stopped waiting.
        effect->OnStop().AddListener(effect, [count] { *count -= 1; });
    }
    return effect;
}

}  // namespace Rivad
