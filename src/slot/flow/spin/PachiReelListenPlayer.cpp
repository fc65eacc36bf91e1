/*
 * Overrides how the base listen player starts a pass and brings a reel to rest. A waiting stop
 * order makes Play run OrderedStopPass in place of the base pass; either way a reel is finished
 * through StopReel, which asks the machine for a stop type while a choice state is in force.
 */
#include "slot/flow/spin/PachiReelListenPlayer.h"

#include "slot/core/SlotModule_Reel.h"
#include "slot/flow/machines/PachiSlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"

namespace {

PachiSlotsMachine* PachiListenChoosingMachine() {
    return PachiSlotsMachine::IsExist() && PachiSlotsMachine::HasChooseState ? PachiSlotsMachine::Instance : nullptr;
}

}  // namespace

void PachiReelListenPlayer::Play(Response response) {
    if (!response) return;
    // The order is looked at here, so it has to be set before Play is called.
    if (_StopReelOrder.empty()) {
        ReelListenPlayer::Play(std::move(response));
        return;
    }
    routine_ = StartCoroutine(OrderedStopPass(std::move(response)));
}

void PachiReelListenPlayer::StopReel(SlotModule_Reel& reel) {
    if (auto* machine = PachiListenChoosingMachine())
        reel.PachinStopSpin(machine->ChoiceStateToType(reel));
    else
        reel.StopSpin();
}

void PachiReelListenPlayer::StopOnReel(int32_t index) {
    if (!PachiListenChoosingMachine()) {
        ReelListenPlayer::StopOnReel(index);
        return;
    }
    platform::Ref<SlotModule_Reel> reel = ReelByOrder(index);
    // The same conditions as in the base: the reel must be in its loop and have the normal stop
    // type, otherwise no event is raised.
    if (!reel || !InKeepSpin(*reel) || reel->StopType() != ReelStopType::NormalStop) return;
    _StopReelSpin.Invoke(reel->_OrderIndex);
    StopReel(*reel);
}

platform::Routine PachiReelListenPlayer::OrderedStopPass(Response response) {
    // the decision is taken as in the base pass, so that a pending forced listen is used up
    CheckReelListen(response);
    // a step whose value the order lacks (no permutation) is -1 and finds no reel
    const std::vector<int32_t> sequence = PachiSlotsMachine::ConvertStopReelOrder(_StopReelOrder);
    for (int32_t order : sequence) {
        platform::Ref<SlotModule_Reel> reel = ReelByOrder(order);
        if (!reel || !reel->IsSpin()) continue;
        // Skip is read again for each reel, so a skip in mid-pass takes effect from the next reel
        // on.
        if (_SpinPlayer && _SpinPlayer->Skip() && _CanSkipStopSpin) {
            if (reel->StopType() == ReelStopType::NormalStop) {
                _StopReelSpin.Invoke(order);
                StopReel(*reel);
                const float pause = _SpinPlayer->GetStopSpinDuration(reel->_OrderIndex);
                if (pause > 0) co_await platform::WaitForSeconds{pause};
            }
            continue;
        }
        // GroupStop raises _StopReelSpin itself, so only the listen stop event is left to raise
        // here.
        co_await GroupStop({reel});
        _ReelListenStop.Invoke(order);
    }
    _StopReelOrder.clear();
    for (auto& row : _ListenSymbolRankList) row.ScatterCount = 0;
    _accelAll = false;
    routine_ = {};
}
