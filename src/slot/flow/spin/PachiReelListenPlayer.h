// PachiReelListenPlayer: the reel listen player of pachi-slot machines. It keeps the base's listen
// decision, listen step, group stop and events; while the pachi-slot machine has a choice state in force,
// every reel it stops comes to rest at the stop type the machine gives it instead of the plain stop. A
// one-shot StopReelOrder makes the next pass stop the reels in that order, without listen steps:
//
//   listen->StopReelOrder({2, 0, 1});   // order index 1 stops first, then 2, then 0; cleared after the pass
//
// Frame effects stay on the reels after they stopped (the title takes them away).
#pragma once

#include <cstdint>
#include <vector>

#include "slot/flow/spin/ReelListenPlayer.h"

class PachiReelListenPlayer : public ReelListenPlayer {
  public:
    PachiReelListenPlayer() { _RemoveFrameAfterStop = false; }

    // value at an order index = the step at which that reel stops; used by one pass
    std::vector<int32_t> _StopReelOrder;
    const std::vector<int32_t>& StopReelOrder() const { return _StopReelOrder; }
    void StopReelOrder(std::vector<int32_t> order) { _StopReelOrder = std::move(order); }

    void Play(Response response) override;
    void StopOnReel(int32_t index) override;

  protected:
    void StopReel(SlotModule_Reel& reel) override;

  private:
    platform::Routine OrderedStopPass(Response response);
};
