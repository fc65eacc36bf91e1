// The prize-row titles' routing and window reset on the current entry's cell flags (SCRIPT_DATA_ST
// [DllIndex].scheme); a cell is plain when its flags hold Score (1); an entry without flags is all plain.
//
//   ResultPlayer.Play: all plain → OnPlay, else OnPass.
//   ResetRank.Play:    OnStart; all plain → OnOutFrameReset, then each window symbol i takes the rank of
//                      WindowSymbolAndAttachementRanks[i] (attachments stay); RIraVedaz also draws the
//                      machine's first out-of-frame set from that window.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace SlotModule {

// Every cell of the current entry is plain.
bool PrizeRowAllPlain(const SlotModule_SlotsResponse& response);

class PrizeRowResultPlayer : public platform::Component {
  public:
    SlotModule_SlotsResponseEvent OnPlay, OnPass;
    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
};

class PrizeRowResetRank : public platform::Component {
  public:
    SlotModule_SlotsResponseEvent OnStart, OnOutFrameReset;
    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);

  protected:
    bool resetsOutFrameMachine_ = false;
};

class ZazIvurez_ResultPlayer : public PrizeRowResultPlayer {};
class RIraVedaz_ResultPlayer : public PrizeRowResultPlayer {};
class ZazIvurez_ResetRank : public PrizeRowResetRank {};
class RIraVedaz_ResetRank : public PrizeRowResetRank {
  public:
    RIraVedaz_ResetRank() { resetsOutFrameMachine_ = true; }
};

}  // namespace SlotModule
