#include "slot/flow/spin/SpinPlayer.h"

#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"

void SpinPlayer::Play(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) {
    if (!response || !SlotsMachine::IsExist()) return;
    SlotsMachine* machine = SlotsMachine::Instance();
    const std::vector<SlotModule::Scheme> scheme = response->GetCurScheme();
    const size_t cells = machine->SlotModule_ReelSymbolCount();
    if (cells == 0) return;
    const auto& reels = machine->SlotModule_Reels;
    for (size_t r = 0; r < reels.size(); ++r) {
        if (!reels[r] || (r + 1) * cells > scheme.size()) continue;
        bool rolls = true;
        for (size_t k = r * cells; k < (r + 1) * cells; ++k) {
            rolls = rolls && SlotModule::HasScheme(scheme[k], SlotModule::Scheme::StartRoll);
        }
        if (!rolls) continue;
        reels[r]->ReelStopHint(false);
        reels[r]->StartSpin();
    }
}
