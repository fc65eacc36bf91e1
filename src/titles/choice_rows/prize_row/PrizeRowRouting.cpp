/*
 * Routes a response by its cell flags and writes its ranks back onto the reels' window. One
 * predicate serves both players, so the reset checks the flags again itself, whoever calls it.
 */
#include "titles/choice_rows/prize_row/PrizeRowRouting.h"

#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"

namespace SlotModule {

bool PrizeRowAllPlain(const SlotModule_SlotsResponse& response) {
    const auto* entry = response.GetCurSCRIPT_DATA_ST();
    // A missing entry counts as plain too, so such a response goes to OnPlay.
    if (!entry || !entry->scheme) return true;
    // With Score as bit 1, flags 3 pass, while 2 or 0 make the whole entry not plain.
    for (int32_t flags : *entry->scheme)
        if ((flags & static_cast<int32_t>(Scheme::Score)) == 0) return false;
    return true;
}

void PrizeRowResultPlayer::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    if (response && PrizeRowAllPlain(*response)) {
        OnPlay.Invoke(response);
    } else {
        // A null response also lands here, so listeners must accept null.
        OnPass.Invoke(response);
    }
}

void PrizeRowResetRank::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    OnStart.Invoke(response);
    if (!response || !PrizeRowAllPlain(*response)) return;
    std::vector<SlotModule_Symbol*> window;
    if (SlotsMachine::IsExist()) window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    OnOutFrameReset.Invoke(response);
    const auto& ranks = response->WindowSymbolAndAttachementRanks;
    // The shorter list sets the end: 15 symbols with 12 ranks leave the last three unchanged.
    for (size_t i = 0; i < window.size() && i < ranks.size(); ++i)
        if (window[i]) window[i]->Rank(ranks[i].Rank);
    if (!resetsOutFrameMachine_ || !SlotsMachine::IsExist()) return;
    const auto& infos = SlotsMachine::Instance()->_SlotsMachineOutFrameInfo;
    if (!infos.empty() && infos.front().SlotsMachineOutFrame)
        infos.front().SlotsMachineOutFrame->SlotModule_InitializeOutFrame(ranks);
}

}  // namespace SlotModule
